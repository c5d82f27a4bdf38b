// The "notifications" section of the --config file.
#include <gtest/gtest.h>

#include "app/AppConfig.h"

namespace pn {
namespace {

// Parses small configurations to show that debugSeconds is true only when the text says so, and
// that a bad "notifications" section yields an error text in place of a configuration.
TEST(NotificationsConfig, DebugSecondsIsOffUnlessSwitchedOn) {
    auto on = ParseAppConfig(R"({"notifications": {"debugSeconds": true}})");
    ASSERT_TRUE(std::holds_alternative<AppConfig>(on)) << std::get<std::string>(on);
    EXPECT_TRUE(std::get<AppConfig>(on).notifications.debugSeconds);
    // Three ways to leave it off: no section at all, an empty section, and an explicit false.
    for (const char* off :
         {"{}", R"({"notifications": {}})", R"({"notifications": {"debugSeconds": false}})"}) {
        auto parsed = ParseAppConfig(off);
        ASSERT_TRUE(std::holds_alternative<AppConfig>(parsed)) << off;
        EXPECT_FALSE(std::get<AppConfig>(parsed).notifications.debugSeconds) << off;
    }
}

TEST(NotificationsConfig, RejectsWhatItDoesNotKnowNamingIt) {
    // The number 1 is not taken for true, a misspelt key is reported together with its section,
    // and the section itself must be an object.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"notifications": {"debugSeconds": 1}})",
         R"("notifications.debugSeconds" must be true or false)"},
        {R"({"notifications": {"debugSecond": true}})", R"(unknown key "debugSecond" in "notifications")"},
        {R"({"notifications": true})", R"("notifications" must be an object)"},
    };
    for (const auto& [text, error] : cases) {
        auto parsed = ParseAppConfig(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_EQ(std::get<std::string>(parsed), error);
    }
}

}  // namespace
}  // namespace pn
