// The real binary with and without a --config that names a remote-config URL: the fetch log,
// the applied values and `state`'s remoteFetched.
#include <gtest/gtest.h>

#include <string>

#include "support/ProgramFolderTest.h"
#include "support/ProgramRun.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// RunScript below fills this by position, with the log ahead of the error output. Three members
// are strings, so reordering them would compile and silently swap the outputs.
struct HeadlessRun {
    int exitCode;
    std::string out;
    std::string log;
    std::string err;
};

class RemoteConfigRun : public testing::ProgramFolderTest {
protected:
    HeadlessRun RunScript(const std::string& extraArgs) const {
        // The two-second wait gives the fetch time to finish or fail before the state is printed.
        const fs::path script = Write("script.txt", "wait 2\nstate\nquit\n");
        std::vector<std::string> args{
            "--scene", "GameScene", "--now", "2026-12-23T08:00:00Z", "--log", (dir / "log.txt").string()};
        for (std::string& word : testing::SplitWords(extraArgs)) args.push_back(std::move(word));
        const testing::ProgramResult run = testing::RunScript(script, DataDir(), args);
        return {run.exitCode, run.out, Read(dir / "log.txt"), run.err};
    }
};

TEST_F(RemoteConfigRun, FileUrlIsFetchedAppliedAndReported) {
    const fs::path remote = Write("remote.json", R"({"IsHintShow": true})");
    const fs::path config =
        Write("config.json", R"({"remoteConfig": {"url": "file://)" + remote.string() + R"("}})");

    const HeadlessRun run = RunScript("--config " + config.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const size_t fetched = run.log.find("Fetch completed successfully!");
    ASSERT_NE(fetched, std::string::npos) << run.log;
    // The search starts at the completion message, so the value counts only if it is logged after
    // the fetch has finished.
    EXPECT_NE(run.log.find("IsHintShow: True", fetched), std::string::npos) << run.log;
    EXPECT_NE(run.out.find(R"("remoteFetched":true)"), std::string::npos) << run.out;
}

TEST_F(RemoteConfigRun, WithoutAConfigTheFetchFailsAndDefaultsStay) {
    const HeadlessRun run = RunScript("");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Without a URL the fetch is still attempted and logged as failed, yet the program goes on and
    // exits with 0.
    EXPECT_NE(run.log.find("Fetch failed for unknown reason"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("IsHintShow: True"), std::string::npos) << run.log;
    EXPECT_NE(run.out.find(R"("remoteFetched":false)"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pn
