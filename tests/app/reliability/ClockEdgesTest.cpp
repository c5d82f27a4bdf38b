// The clock's edges on the real program: --now and `clock` outside the documented range are
// refused with exit code 2, and a cached fetch time outside it counts as never fetched.
#include <gtest/gtest.h>

#include "app/reliability/BinaryRun.h"

namespace pn {
namespace {

class ClockEdges : public testing::BinaryRunTest {};

TEST_F(ClockEdges, NowOutsideTheRangeIsRefused) {
    // Two of these times lie one second outside the documented range. The ones in 1677 and 2262
    // lie less than a second beyond what signed 64-bit nanoseconds around 1970 can hold, where an
    // unchecked conversion would overflow.
    const char* refused[] = {"1677-09-21T00:12:43Z", "1899-12-31T23:59:59Z", "2200-01-01T00:00:00Z",
                             "2262-04-11T23:47:17Z", "9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z"};
    for (const char* now : refused) {
        const auto run = RunScript("state\nquit\n", std::string("--now ") + now);
        EXPECT_EQ(run.exitCode, 2) << now;
        EXPECT_NE(run.err.find(
                      "--now needs an ISO-8601 UTC time from 1900-01-01T00:00:00Z to 2199-12-31T23:59:59Z"),
                  std::string::npos)
            << run.err;
    }
    const auto edge = RunScript("state\nquit\n", "--now 2199-12-31T23:59:59Z");
    EXPECT_EQ(edge.exitCode, 0) << edge.err;
    EXPECT_NE(edge.out.find("\"now\":\"2199-12-31T23:59:59.000Z\""), std::string::npos) << edge.out;
}

TEST_F(ClockEdges, ClockJumpsThatWouldLeaveTheRangeAreRefused) {
    const struct {
        const char* script;
        const char* now;
        const char* error;
    } cases[] = {
        {"clock +9.3e11\n", "2026-01-01T00:00:00Z",
         "script:1: clock may jump at most 3155760000 seconds, not 9.3e11"},
        {"clock +-9.3e11\n", "2026-01-01T00:00:00Z", "script:1: clock takes +SECONDS, not +-9.3e11"},
        {"wait 1\nclock +3155760000\n", "2150-01-01T00:00:00Z",
         "script:2: clock +3155760000 would leave the clock's range"},
    };
    for (const auto& c : cases) {
        const auto run = RunScript(c.script, std::string("--now ") + c.now);
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    }
    // 3155760000 seconds are 36525 days. The century from 2026 has 24 leap days, as 2100 is no
    // leap year, so it lasts 36524 days and the jump ends one day later, on January 2.
    const auto fine = RunScript("clock +3155760000\nstate\nquit\n", "--now 2026-01-01T00:00:00Z");
    EXPECT_EQ(fine.exitCode, 0) << fine.err;
    EXPECT_NE(fine.out.find("\"now\":\"2126-01-02"), std::string::npos) << fine.out;
}

TEST_F(ClockEdges, ACachedFetchTimeOutOfRangeIsTreatedAsNeverFetched) {
    const struct {
        const char* fetchTime;
        const char* requests;
        bool warned;
    } cases[] = {
        {"0", "[]", false},  // the cache's own "never fetched"
        {"1", "[]", true},
        {"9223372036854775807", "[]", true},
        {"-9223372036854775808", "[]", true},
        {"18446744073709551615", "[]", true},
        {"638000000000000000", "[0, 9223372036854775807]", true},  // a good time, bad request times
    };
    for (const auto& c : cases) {
        // Written anew for each case. The numbers are pasted in as text, so even
        // 18446744073709551615, too large for a signed 64-bit integer, reaches the program's
        // parser as it stands.
        Write("data/remoteconfig/cache.json",
              std::string(R"({"activated": {}, "fetched": null, "fetchTime": )") + c.fetchTime +
                  R"(, "requests": )" + c.requests + "}");
        const auto run = RunScript("wait 5\nstate\nquit\n", "--now 2026-01-01T00:00:00Z");
        EXPECT_EQ(run.exitCode, 0) << c.fetchTime << run.err;
        // Checks both directions: the bad values must warn, and a plain 0 must stay silent.
        EXPECT_EQ(run.err.find("Remote config cache: ") != std::string::npos, c.warned)
            << c.fetchTime << run.err;
    }
}

}  // namespace
}  // namespace pn
