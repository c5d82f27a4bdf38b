// A remote-config source that would block for ever (a FIFO behind file://) is refused as a
// failed fetch; the headless run goes on and ends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/reliability/BinaryRun.h"

namespace pn {
namespace {

class BlockingSource : public testing::BinaryRunTest {};

TEST_F(BlockingSource, AFifoBehindFileUrlIsAFailedFetchNotAHang) {
    const auto fifo = dir / "remote.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto config = Write("run.json", R"({"remoteConfig": {"url": "file://)" + fifo.string() + R"("}})");
    // `timeout` ends the run should it hang, so a regression fails instead of stalling the suite.
    const auto run = RunScript("wait 5\nstate\nquit\n", "--config " + config.string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Remote config fetch failed: not a regular file"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"remoteFetched\":false"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pn
