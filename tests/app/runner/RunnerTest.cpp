// The real binary, driven by scripts: output, logs, exit codes, determinism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/script/Script.h"
#include "support/ProgramFolderTest.h"
#include "support/ProgramRun.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

using testing::Environment;
using testing::ProgramResult;
using testing::SplitWords;

// Most tests write or pick a script, run the program on it with a data folder under dir, and read
// the exit code, the printed states or the log. Start time and seed are passed wherever output has
// to repeat exactly. Exit code 2 stands for a bad script or option, 1 for content that cannot be
// loaded. The last test needs no program and calls the command line parser directly.
class RunnerTest : public testing::ProgramFolderTest {
protected:
    static ProgramResult Run(const std::string& args, const Environment& environment = {}) {
        return testing::RunProgram(SplitWords(args), environment);
    }
};

TEST_F(RunnerTest, ScriptRunsToQuitAndPrintsState) {
    const std::string script = std::string(PN_TEST_DATA_DIR) + "/scripts/lifecycle.txt";
    auto result = Run("--headless --script " + script + " --data-dir " + (dir / "data").string() +
                      " --now 2026-12-23T08:00:00Z --seed 7 --log " + (dir / "log.txt").string());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::istringstream lines(result.out);
    std::string first, second, third;
    // Each state is printed on its own line. If one is missing its string stays empty and the
    // searches below fail.
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    EXPECT_NE(first.find(R"("frame":30)"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("paused":false)"), std::string::npos) << first;
    // 30 frames at 60 a second are half a second of game time.
    EXPECT_NE(first.find(R"("now":"2026-12-23T08:00:00.500Z")"), std::string::npos) << first;
    EXPECT_NE(second.find(R"("paused":true)"), std::string::npos) << second;
    EXPECT_NE(third.find(R"("frame":33)"), std::string::npos) << third;
    // Three more frames add 0.05 s, giving .550, while the other half hour comes from moving the
    // clock, which adds no frames.
    EXPECT_NE(third.find(R"("now":"2026-12-23T08:30:00.550Z")"), std::string::npos) << third;
}

TEST_F(RunnerTest, SameScriptSeedAndStartGiveTheSameLog) {
    const std::string script = std::string(PN_TEST_DATA_DIR) + "/scripts/lifecycle.txt";
    const std::string common = "--headless --script " + script + " --now 2026-12-23T08:00:00Z --seed 3 ";
    ASSERT_EQ(
        Run(common + "--data-dir " + (dir / "data").string() + " --log " + (dir / "a.txt").string()).exitCode,
        0);
    // The second run gets its own data folder, since anything the first one saved would give it a
    // different start.
    fs::create_directories(dir / "data2");
    ASSERT_EQ(Run(common + "--data-dir " + (dir / "data2").string() + " --log " + (dir / "b.txt").string())
                  .exitCode,
              0);
    EXPECT_EQ(Read(dir / "a.txt"), Read(dir / "b.txt"));
}

// The log of solving level 1 and pressing Next, line for line: the order in which the
// stage, the remote config and the analytics speak is part of the game's behaviour.
TEST_F(RunnerTest, SolvingLevelOneWritesTheExpectedLog) {
    const std::string scripts = std::string(PN_TEST_DATA_DIR) + "/scripts/";
    auto result =
        Run("--headless --script " + scripts + "solve-level1.txt --data-dir " + (dir / "data").string() +
            " --now 2026-12-23T08:00:00Z --seed 1 --log " + (dir / "log.txt").string());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The whole log is compared, so a changed, added or reordered line means updating the stored
    // log as well.
    EXPECT_EQ(Read(dir / "log.txt"), Read(scripts + "solve-level1.log"));
    EXPECT_NE(result.out.find(R"("coins":10)"), std::string::npos) << result.out;
}

TEST_F(RunnerTest, BadScriptLineOrOptionExitsWithTwo) {
    struct Case {
        std::string script;
        std::string expected;
    };
    const Case cases[] = {
        {"wait 1\nfly away\n", "script:2: unknown command fly"},
        {"# fine\n\nwait -1\n", "script:3: seconds must be a number of zero or more, not -1"},
        {"frames 2.5\n", "script:1: frames must be a whole number up to 5184000"},
        {"clock 30\n", "script:1: clock takes +SECONDS, not 30"},
        // A sign after the plus would move the clock back, as "clock -5" may not.
        {"clock -5\n", "script:1: clock takes +SECONDS, not -5"},
        {"clock +-5000\n", "script:1: clock takes +SECONDS, not +-5000"},
        {"clock ++5\n", "script:1: clock takes +SECONDS, not ++5"},
        {"state now\n", "script:1: expected 0 arguments, got 1"},
    };
    for (const Case& c : cases) {
        const fs::path script = Write("bad.txt", c.script);
        auto result =
            Run("--headless --script " + script.string() + " --data-dir " + (dir / "data").string());
        EXPECT_EQ(result.exitCode, 2) << c.script;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
    }
    // A bad option gets the same exit code as a bad script line, but with the usage text as well.
    auto unknown = Run("--fly");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown option --fly"), std::string::npos);
    EXPECT_NE(unknown.err.find("usage:"), std::string::npos);
}

TEST_F(RunnerTest, MalformedContentFileStopsStartUpNamingTheFile) {
    // The whole shipped pack is copied, so the stage damaged below is the only thing that can stop
    // start-up.
    fs::copy(fs::path(PN_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    const fs::path broken = dir / "assets" / "stages" / "003" / "stage.json";
    // The text ends where the value of captions should begin. The temporary stream closes with the
    // statement, so the program reads the finished file.
    std::ofstream(broken, std::ios::trunc) << R"({"id": 3, "captions": )";
    const fs::path script = Write("quit.txt", "quit\n");
    auto result = Run("--headless --script " + script.string() + " --data-dir " + (dir / "data").string(),
                      {{"PALETTENEST_ASSETS", (dir / "assets").string()}});
    EXPECT_EQ(result.exitCode, 1);
    // Must match at position 0: the message starts with the file's path, with nothing before it.
    EXPECT_EQ(result.err.rfind(broken.string() + ": not valid JSON", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << "one line";
}

// Next shows only once the stage is solved: before that tapif lets one frame pass and the
// run goes on; afterwards it presses Next as tap would.
TEST_F(RunnerTest, TapIfTapsWhatIsThereAndOtherwiseLetsOneFramePass) {
    // Prints four states: at the start, after a tapif on the hidden Next, after one on a name that
    // does not exist, and after the solved stage's Next was pressed. The name with spaces must be
    // accepted as a single argument.
    const fs::path script = Write("tapif.txt",
                                  "frames 1\nstate\ntapif NextButton\nstate\ntapif No Such Panel\nstate\n"
                                  "answer\nwait 1.2\ntapif NextButton\nwait 2.2\nstate\n");
    const ProgramResult run =
        testing::RunScript(script, dir / "data", {"--scene", "GameScene", "--seed", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Asserted rather than expected, because the checks below index the states up to 3.
    ASSERT_EQ(run.states.size(), 4u) << run.out;
    const auto frame = [&](size_t i) { return run.states[i]["frame"].get<int>(); };
    // The only command between these two states is the tapif, so the one extra frame is its own.
    EXPECT_EQ(frame(1), frame(0) + 1);
    EXPECT_EQ(frame(2), frame(1) + 1);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(run.states[i]["level"], 1) << i;
        EXPECT_EQ(run.states[i]["nextShown"], false) << i;
    }
    // Level 2 proves that Next was really pressed; had tapif only let a frame pass, the level
    // would still be 1.
    EXPECT_EQ(run.states[3]["level"], 2) << run.out;

    // The same missing button under plain tap is an error that ends the run, which is the
    // difference between the two commands.
    const fs::path tap = Write("tap.txt", "frames 1\ntap NextButton\n");
    const ProgramResult strict = testing::RunScript(tap, dir / "data", {"--scene", "GameScene"});
    EXPECT_EQ(strict.exitCode, 2);
    EXPECT_NE(strict.err.find("script:2: no active object or button named NextButton"), std::string::npos)
        << strict.err;
    // A tapif without any name is a bad line, not a target that happens to be absent.
    EXPECT_EQ(Run("--headless --script " + Write("bare.txt", "tapif\n").string()).exitCode, 2);
}

TEST_F(RunnerTest, VersionAndHelp) {
    auto version = Run("--version");
    EXPECT_EQ(version.exitCode, 0);
    // Compared whole, so nothing else may be printed beside the version; the help text is searched
    // only for one usage form and can grow freely.
    EXPECT_EQ(version.out, std::string("palettenest ") + PN_VERSION + "\n");
    auto help = Run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless --script FILE"), std::string::npos);
}

TEST(CommandLine, OptionsNeedValuesAndBelongTogether) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The rows cover an option missing its partner, an option missing its value, a value out of
    // range and options that need --headless. The seed's upper bound is the largest unsigned
    // 32-bit number.
    const Case cases[] = {
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--script"}, "--script needs a value"},
        {{"--headless", "--script", "s", "--seed", "-4"},
         "--seed needs a whole number from 0 to 4294967295, not -4"},
        {{"--log", "l.txt"}, "--script, --log, --seed and --now go with --headless"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        // Must hold before the next line, since std::get throws when the variant holds the other
        // type.
        ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.error;
        EXPECT_EQ(std::get<CommandLineError>(parsed).message, c.error);
    }
    // If parsing gave an error instead, std::get would throw and fail the test.
    auto prefs = std::get<Command>(ParseCommandLine({"prefs", "dump", "--raw"}));
    EXPECT_EQ(prefs.kind, CommandKind::Prefs);
    // Words after prefs are handed on in order, without prefs itself, and --raw is not rejected as
    // an unknown option.
    EXPECT_EQ(prefs.toolArgs, (std::vector<std::string>{"dump", "--raw"}));
}

}  // namespace
}  // namespace pn
