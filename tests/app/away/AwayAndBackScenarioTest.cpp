// Away and back through the real program: a level played with the live remote values, the
// week of notifications scheduled on leaving, the coins offered and claimed on return.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Each run is a separate process, and the data folder is what carries progress, coins and
// notifications from one to the next.
class AwayAndBack : public ::testing::Test {
protected:
    // The paths below are initialised from this folder, so it has to stay declared before them.
    testing::TempDir temp;
    const fs::path data = temp.Path() / "data";
    const fs::path config = temp.Path() / "config.json";

    void SetUp() override {
        fs::create_directories(data);
        std::ofstream(config) << json{{"remoteConfig",
                                       {{"url", "file://" PN_SOURCE_DIR "/assets/remoteconfig/live.json"}}}}
                                     .dump();
    }
    // Every run starts at the same instant, 09:00 UTC or 10:00 in Berlin. Time therefore passes
    // only through the waits and clock commands in a script, not between runs.
    testing::ProgramResult Run(const std::string& script) const {
        std::ofstream(temp.Path() / "script.txt") << script;
        return testing::RunScript(temp.Path() / "script.txt", data,
                                  {"--scene", "GameScene", "--config", config.string(), "--now",
                                   "2026-12-21T09:00:00Z", "--tz", "Europe/Berlin"});
    }
    json Tool(const std::string& words) const {
        const auto run = testing::RunProgram(testing::SplitWords(words + " --data-dir " + data.string()));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Parsing is told not to throw, so malformed output gives a discarded value that fails the
        // caller's checks instead of ending the test with an exception.
        return json::parse(run.out, nullptr, false);
    }
};

TEST_F(AwayAndBack, LeavingSchedulesTheWeekAndComingBackOffersTheCoins) {
    const auto first =
        Run("frames 1\nwait 1\nanswer\nwait 1.5\ntap NextButton\nwait 2\npause\nstate\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.states.size(), 1u);
    EXPECT_EQ(first.states[0]["coins"], 10);
    EXPECT_EQ(first.states[0]["pendingNotifications"], 11);

    const json pending = Tool("notifications list --tz Europe/Berlin");
    ASSERT_TRUE(pending.is_array());
    ASSERT_EQ(pending.size(), 11u);
    // Paused on Monday a few seconds after 10:00 local: the first due at 21:54, the coin
    // texts from Tuesday 22:00, the last a week later.
    const auto minute = [&](size_t i, const char* field) {
        // Sixteen characters keep a time down to its minute, as in 2026-12-21T21:54. The seconds
        // depend on how long the script ran before the pause, so they are left out.
        return pending[i][field].get<std::string>().substr(0, 16);
    };
    EXPECT_EQ(minute(0, "fireTimeLocal"), "2026-12-21T21:54");
    EXPECT_EQ(minute(0, "fireTimeUtc"), "2026-12-21T20:54");
    EXPECT_EQ(pending[0]["channel"], "regularly");
    EXPECT_EQ(pending[0]["icons"], (json{{"small", "icon_s"}, {"large", "icon_l"}}));
    EXPECT_EQ(minute(2, "fireTimeLocal"), "2026-12-22T22:00");
    EXPECT_NE(pending[2]["title"].get<std::string>().find("You earned 250"), std::string::npos);
    // This is seven days less six minutes after the pause, just as the first notification comes
    // twelve hours less six minutes after it.
    EXPECT_EQ(minute(10, "fireTimeLocal"), "2026-12-28T09:54");

    // The clock jumps 7800 s, or 2 h 10 min, between pause and resume, and that absence is what
    // earns the 20 coins. The four states are taken before leaving, on return, right after the
    // claim, and two seconds later.
    const auto second =
        Run("frames 1\nwait 1\nstate\npause\nclock +7800\nresume\nframes 1\nstate\ntap "
            "ClaimButton\nstate\nwait 2\nstate\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    ASSERT_EQ(second.states.size(), 4u);
    EXPECT_EQ(second.states[0]["pendingNotifications"], 0);  // a start cancels what was left
    EXPECT_EQ(second.states[0]["offlineRewardShown"], false);
    EXPECT_EQ(second.states[1]["offlineRewardShown"], true);
    EXPECT_EQ(second.states[1]["offlineRewardAmount"], 20);
    // The pause scheduled a new set of notifications and the resume has already cancelled it.
    EXPECT_EQ(second.states[1]["pendingNotifications"], 0);
    EXPECT_EQ(second.states[2]["offlineRewardShown"], false);
    // The 10 coins from the first run's level plus the 20 claimed.
    EXPECT_EQ(second.states[2]["coins"], 30);  // stored at the claim
    // The counter counts up as the claimed diamonds fly in, and ends at the balance.
    const auto shows = [](const json& state, const char* text) {
        // A label must equal the whole text, so a label such as 130 would not pass for 30.
        for (const json& label : state["labels"])
            if (label == text) return true;
        return false;
    };
    // No wait separates the claim from this state, so the label still reads 10 although the
    // balance is already 30.
    EXPECT_TRUE(shows(second.states[2], "10")) << second.states[2]["labels"];
    EXPECT_FALSE(shows(second.states[2], "30"));
    EXPECT_TRUE(shows(second.states[3], "30")) << second.states[3]["labels"];

    const json prefs = Tool("prefs dump");
    EXPECT_EQ(prefs["TotalCoin"]["value"], 30);
    EXPECT_EQ(Tool("notifications list"), json::array());
}

TEST_F(AwayAndBack, WithoutRemoteValuesTheRewardNeverShows) {
    // Opening the file again truncates it, which replaces the configuration from SetUp. The
    // absence below is the same 7800 s that earns a reward with the live values, so its length is
    // not what keeps the offer away.
    std::ofstream(config) << "{}";
    const auto run = Run("frames 1\nwait 1\npause\nclock +7800\nresume\nframes 1\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0]["offlineRewardShown"], false);
}

TEST_F(AwayAndBack, AnUnknownTimeZoneStopsTheRun) {
    // This calls the program directly because the Tool helper expects exit code 0, while a refused
    // time zone ends with 2.
    const auto run =
        testing::RunProgram({"notifications", "list", "--tz", "Mars/Olympus", "--data-dir", data.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("unknown time zone Mars/Olympus"), std::string::npos);
}

}  // namespace
}  // namespace pn
