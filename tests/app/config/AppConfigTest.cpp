// The --config file: what it accepts, and the one-line errors for what it does not.
#include "app/AppConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace pn {
namespace {

TEST(AppConfig, ReadsTheRemoteConfigUrlAndDefaultsWhatIsMissing) {
    auto parsed = ParseAppConfig(R"({"remoteConfig": {"url": "file:///tmp/config.json"}})");
    // The result holds either the configuration or an error text. The text after the assertion is
    // evaluated only when it fails; on success std::get would throw, because no string is held.
    ASSERT_TRUE(std::holds_alternative<AppConfig>(parsed)) << std::get<std::string>(parsed);
    EXPECT_EQ(std::get<AppConfig>(parsed).remoteConfig.url, "file:///tmp/config.json");

    auto empty = ParseAppConfig("{}");
    ASSERT_TRUE(std::holds_alternative<AppConfig>(empty));
    EXPECT_EQ(std::get<AppConfig>(empty).remoteConfig.url, "");
    // The scheme is accepted in any letter case.
    EXPECT_TRUE(
        std::holds_alternative<AppConfig>(ParseAppConfig(R"({"remoteConfig": {"url": "HTTPS://x/c"}})")));
}

struct BadConfig {
    const char* text;
    const char* error;
};

// Whole messages are compared, so their wording, quoting and key order are part of what callers
// can rely on.
TEST(AppConfig, RejectsWhatItDoesNotKnowNamingIt) {
    const std::vector<BadConfig> cases{
        {R"({"remoteConfig": {}, "ads": {}, "colour": 1, "shade": 2})",
         R"(unknown keys "colour", "shade" in the configuration)"},
        {R"({"ads": {"fill": 1, "latency": 2}})", R"(unknown key "latency" in "ads")"},
        {R"({"ads": {"fill": 1.5}})", R"("ads.fill" must be a number from 0 to 1)"},
        {R"({"ads": {"fill": "all"}})", R"("ads.fill" must be a number from 0 to 1)"},
        {R"({"ads": {"loadSeconds": -1}})",
         R"("ads.loadSeconds" must be a number of seconds from 0 to 3600)"},
        {R"({"ads": {"failDisplay": "yes"}})", R"("ads.failDisplay" must be true or false)"},
        {R"({"ads": []})", R"("ads" must be an object)"},
        {R"({"remoteConfig": {"url": "file:///a", "timeout": 3}})",
         R"(unknown key "timeout" in "remoteConfig")"},
        {R"({"remoteConfig": {"url": 5}})", R"("remoteConfig.url" must be a text)"},
        {R"({"remoteConfig": {"url": "ftp://host/c.json"}})",
         R"("remoteConfig.url" must start with file://, http:// or https://)"},
        {R"({"remoteConfig": []})", R"("remoteConfig" must be an object)"},
        {R"([1])", "the configuration must be a JSON object"},
        {R"({"remoteConfig": )", "not valid JSON"},
        {R"({"remoteConfig": {"url": 1e999}})", "not valid JSON"},
        {R"({"remoteConfig": {}, "remoteConfig": {"url": "file:///a"}})",
         R"(key "remoteConfig" is repeated)"},
        {R"({"remoteConfig": {"url": "file:///a", "url": "file:///a"}})", R"(key "url" is repeated)"},
        // Words from the file stay on the one error line.
        {R"({"remote\nConfig": {}})", R"(unknown key "remote\x0aConfig" in the configuration)"},
        {R"({"ads": {"\u001b[2J": 1}})", R"(unknown key "\x1b[2J" in "ads")"},
        {R"({"a\r": 1, "a\r": 2})", R"(key "a\x0d" is repeated)"},
    };
    for (const auto& c : cases) {
        // All cases share the same assertions, so the trace tells which text failed.
        SCOPED_TRACE(c.text);
        auto parsed = ParseAppConfig(c.text);
        // This has to be an assertion that stops the test, since the next line would throw if the
        // text had been accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

TEST(AppConfig, FileErrorsNameTheFile) {
    testing::TempDir dir;
    const auto file = dir.Path() / "run.json";
    // The file has not been written yet, so this load meets a missing file.
    auto missing = LoadAppConfig(file);
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_EQ(std::get<std::string>(missing), "config " + file.string() + ": no such file");

    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // load below reads it.
    std::ofstream(file) << R"({"remotConfig": {}})";
    auto typo = LoadAppConfig(file);
    ASSERT_TRUE(std::holds_alternative<std::string>(typo));
    // A parse error keeps the parser's own wording and gains the prefix with the file's path.
    EXPECT_EQ(std::get<std::string>(typo),
              "config " + file.string() + R"(: unknown key "remotConfig" in the configuration)");
}

}  // namespace
}  // namespace pn
