// Hostile content and configuration files on the real program: every JSON failure, a number
// out of range as much as a syntax error, is the file's one error line, never an abort.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "app/reliability/BinaryRun.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// Damages a stage file or a configuration file, starts the real program on it, and checks the exit
// code of 1 and the text on standard error. The stage test works on a copy made by
// CopyShippedPack, so the source tree stays as it is, and it puts the same broken file through
// both the content check and a normal start. The configuration test needs no assets and writes its
// small files directly.
class HostileFiles : public testing::BinaryRunTest {
protected:
    fs::path CopyShippedPack() {
        const fs::path assets = scratch.Path() / "assets";
        fs::create_directories(assets);
        fs::copy(fs::path(PN_SOURCE_DIR) / "assets" / "stages", assets / "stages",
                 fs::copy_options::recursive);
        return assets;
    }
};

TEST_F(HostileFiles, StageIdOutOfDoubleRangeIsOneErrorLineForCheckAndStartUp) {
    const fs::path assets = CopyShippedPack();
    const fs::path stage = assets / "stages" / "002" / "stage.json";
    std::string text = Read(stage);
    const size_t id = text.find("\"id\": 2");
    ASSERT_NE(id, std::string::npos);
    // The 7 is the length of the text found. 1e999 obeys JSON's grammar but lies past the largest
    // double, about 1.8e308, so the parser fails on the range and not on the syntax.
    text.replace(id, 7, "\"id\": 1e999");
    Write("assets/stages/002/stage.json", text);

    const auto check = Run("content check " + assets.string());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find(stage.string() + ": not valid JSON"), std::string::npos)
        << check.out << check.err;
    EXPECT_NE((check.out + check.err).find("1e999"), std::string::npos);

    const auto game = RunScript("quit\n", "", "PALETTENEST_ASSETS=" + assets.string());
    EXPECT_EQ(game.exitCode, 1);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of the first words.
    EXPECT_EQ(game.err.rfind(stage.string() + ": not valid JSON", 0), 0u) << game.err;
    EXPECT_EQ(std::count(game.err.begin(), game.err.end(), '\n'), 1) << game.err;
}

TEST_F(HostileFiles, ConfigFileWithARepeatedKeyIsRefusedNamingIt) {
    const auto config = Write("run.json", R"({"remoteConfig": {"url": "file:///a", "url": "file:///b"}})");
    const auto result = RunScript("quit\n", "--config " + config.string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("key \"url\" is repeated"), std::string::npos) << result.err;

    const auto huge = Write("huge.json", R"({"remoteConfig": {"url": 1e999}})");
    const auto overflow = RunScript("quit\n", "--config " + huge.string());
    EXPECT_EQ(overflow.exitCode, 1);
    EXPECT_NE(overflow.err.find("not valid JSON"), std::string::npos) << overflow.err;
}

}  // namespace
}  // namespace pn
