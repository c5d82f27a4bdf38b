// The real binary with and without a --config that names a remote-config URL: the fetch log,
// the applied values and `state`'s remoteFetched.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// Starts the program on a short script and gathers its exit code, output, log and errors into one
// value for the tests to search. One test points the configuration at a local file and expects its
// value to be applied; the other passes no configuration and expects the fetch to fail while the
// run still ends normally.
struct HeadlessRun {
    int exitCode;
    std::string out;
    std::string log;
    std::string err;
};

// A file that cannot be opened reads as an empty text, not as an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

HeadlessRun RunScript(const fs::path& dir, const std::string& extraArgs) {
    // The two seconds let the fetch finish or fail before state reports on it.
    std::ofstream(dir / "script.txt") << "wait 2\nstate\nquit\n";
    std::vector<std::string> args{
        "--scene", "GameScene", "--now", "2026-12-23T08:00:00Z", "--log", (dir / "log.txt").string()};
    for (std::string& word : testing::SplitWords(extraArgs)) args.push_back(std::move(word));
    const testing::ProgramResult run = testing::RunScript(dir / "script.txt", dir / "data", args);
    // The log is read only after the program has exited, so it is complete.
    return {run.exitCode, run.out, Read(dir / "log.txt"), run.err};
}

TEST(RemoteConfigRun, FileUrlIsFetchedAppliedAndReported) {
    testing::TempDir dir;
    std::ofstream(dir.Path() / "remote.json") << R"({"IsHintShow": true})";
    std::ofstream(dir.Path() / "config.json")
        << R"({"remoteConfig": {"url": "file://)" + (dir.Path() / "remote.json").string() + R"("}})";

    const HeadlessRun run = RunScript(dir.Path(), "--config " + (dir.Path() / "config.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const size_t fetched = run.log.find("Fetch completed successfully!");
    ASSERT_NE(fetched, std::string::npos) << run.log;
    // The search starts at the success message, so the value counts only if it is logged after the
    // fetch completed.
    EXPECT_NE(run.log.find("IsHintShow: True", fetched), std::string::npos) << run.log;
    EXPECT_NE(run.out.find(R"("remoteFetched":true)"), std::string::npos) << run.out;
}

TEST(RemoteConfigRun, WithoutAConfigTheFetchFailsAndDefaultsStay) {
    testing::TempDir dir;
    const HeadlessRun run = RunScript(dir.Path(), "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.log.find("Fetch failed for unknown reason"), std::string::npos) << run.log;
    // An empty log would pass this check by itself; the failure message required just above proves
    // that there was a log to search.
    EXPECT_EQ(run.log.find("IsHintShow: True"), std::string::npos) << run.log;
    EXPECT_NE(run.out.find(R"("remoteFetched":false)"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pn
