// Advertising in the real game, driven headless through the script runner: interstitials
// between stages from the fourth cleared level with their pacing, the rewarded hint,
// failed displays, the analytics they send, and the SDK key kept out of every output.
#include <gtest/gtest.h>

#include "drawing/stage/StageRun.h"

namespace pn::stage_test {
namespace {

// Solves the stage on screen, waits for Next and presses it; 2.2 s later an interstitial,
// if one comes, is up with its close button.
const std::string kSolveThenNext = "answer\nwait 1.2\ntapif RatingNotNowButton\ntap NextButton\nwait 2.2\n";
const std::string kCloseAd = "tap AdCloseButton\nwait 0.3\n";

class AdScenario : public StageScenario {
protected:
    void StartAfterCleared(int cleared) const { StoreInt("ClearedLevel", cleared); }
    std::string AnalyticsFile(const std::string& name) const {
        return Read(dir / "data" / "analytics" / name);
    }
};

TEST_F(AdScenario, AnInterstitialFollowsLevelFiveAndTheNextOneWaitsThirtySeconds) {
    StartAfterCleared(4);
    StoreInt("InterstitialShowTimes", 4);  // this dismissal is the fifth, a conversion count if one were sent
    const StageRun run =
        Play("state\nwait 31\n" + kSolveThenNext + "state\ntap NextButton\nwait 0.5\nstate\n" + kCloseAd +
             "state\n" + kSolveThenNext + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u) << run.log;
    EXPECT_EQ(run.states[0]["bannerShown"], false);  // the banner loads in a second

    const nlohmann::json& shown = run.states[1];
    EXPECT_EQ(shown["bannerShown"], true);
    EXPECT_EQ(shown["adShowing"], "interstitial");
    EXPECT_EQ(shown["level"], 5);
    EXPECT_EQ(shown["coins"], 10);

    // Taps land on the ad, not on the game beneath.
    EXPECT_EQ(run.states[2]["adShowing"], "interstitial");
    EXPECT_EQ(run.states[2]["coins"], 10);
    EXPECT_EQ(run.states[2]["level"], 5);

    const nlohmann::json& closed = run.states[3];
    EXPECT_EQ(closed["adShowing"], "none");
    EXPECT_EQ(closed["level"], 6);
    EXPECT_EQ(closed["succeeded"], false);
    EXPECT_EQ(closed["interstitialShowTimes"], 5);

    // Within 30 s of the dismissal Next leads straight on.
    EXPECT_EQ(run.states[4]["adShowing"], "none");
    EXPECT_EQ(run.states[4]["level"], 7);
    const nlohmann::json prefs = Stored();
    EXPECT_EQ(StoredInt(prefs, "InterstitialShowTimes"), 5);
    EXPECT_EQ(StoredInt(prefs, "TotalCoin"), 20);

    // A dismissal is counted only: no interstitial-count conversion, no ad event.
    EXPECT_EQ(AnalyticsFile("events.jsonl").find("inst_times_"), std::string::npos);
    const std::string progression = AnalyticsFile("progression.jsonl");
    EXPECT_EQ(progression.find("MAX"), std::string::npos) << progression;
}

TEST_F(AdScenario, InterstitialsStartOnceFourLevelsAreCleared) {
    const struct {
        int clearedBefore;
        std::string adShowing;
    } cases[] = {{2, "none"}, {3, "interstitial"}};
    for (const auto& c : cases) {
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        StartAfterCleared(c.clearedBefore);
        const StageRun run = Play("wait 31\n" + kSolveThenNext + "state\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_EQ(run.states.size(), 1u) << run.log;
        EXPECT_EQ(run.states[0]["cleared"], c.clearedBefore + 1);
        EXPECT_EQ(run.states[0]["adShowing"], c.adShowing) << c.clearedBefore;
    }
}

TEST_F(AdScenario, WithNoInterstitialReadyTheNextLevelComesAtOnce) {
    StartAfterCleared(4);
    const StageRun run = Play("wait 31\n" + kSolveThenNext + "state\n", ServeRemote("", R"({"fill": 0})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u) << run.log;
    EXPECT_EQ(run.states[0]["adShowing"], "none");
    EXPECT_EQ(run.states[0]["level"], 6);
    EXPECT_EQ(run.states[0]["interstitialShowTimes"], 0);
    EXPECT_EQ(run.states[0]["bannerShown"], false);
}

TEST_F(AdScenario, AFailedDisplayMovesOnAndEachStagePaysOnce) {
    StartAfterCleared(4);
    std::string script = "wait 31\n";
    // Next is pressed again whenever it is still there: it must never pay twice.
    for (int i = 0; i < 3; ++i)
        script += kSolveThenNext + "tapif NextButton\nwait 2.2\ntapif NextButton\nwait 2.2\nstate\n";
    const StageRun run = Play(script, ServeRemote("", R"({"failDisplay": true})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 3u) << run.log;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run.states[static_cast<size_t>(i)]["level"], 6 + i);
        EXPECT_EQ(run.states[static_cast<size_t>(i)]["cleared"], 5 + i);
        EXPECT_EQ(run.states[static_cast<size_t>(i)]["coins"], 10 * (i + 1));
        EXPECT_EQ(run.states[static_cast<size_t>(i)]["adShowing"], "none");
    }
    EXPECT_EQ(StoredInt(Stored(), "InterstitialShowTimes"), 0);
}

TEST_F(AdScenario, FromLevelFiveTheHintWaitsForTheRewardedVideo) {
    StartAfterCleared(4);
    // Level 5 is set up before the remote values land; from level 6 the hint shows.
    const StageRun run = Play("wait 2\n" + std::string(kSolveAndNext) +
                                  "state\ntap HintButton\nwait 0.5\nstate\nwait 9\nstate\nwait 1\nstate\n" +
                                  kCloseAd + "state\n",
                              ServeRemote(R"({"IsHintShow": true})", "{}"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u) << run.log;
    EXPECT_EQ(run.states[0]["level"], 6);
    EXPECT_EQ(run.states[0]["hintShown"], true);
    EXPECT_EQ(run.states[0]["hintCostsVideo"], true) << "the bulb announces the video";
    EXPECT_EQ(run.states[0]["rewardedReady"], true);

    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(run.states[i]["adShowing"], "rewarded") << i;
        EXPECT_EQ(run.states[i]["answerShown"], false) << i;
    }
    EXPECT_EQ(run.states[3]["answerShown"], true);  // the countdown has ended
    EXPECT_EQ(run.states[3]["hintShown"], false);
    EXPECT_EQ(run.states[4]["adShowing"], "none");
    EXPECT_EQ(run.states[4]["answerShown"], true);
    EXPECT_EQ(run.states[4]["level"], 6);
}

// Ads never withhold play: a rewarded video that cannot be shown gives the hint as none ready would.
TEST_F(AdScenario, AHintWhoseVideoFailsToDisplayIsGivenAtOnce) {
    StartAfterCleared(4);
    // Level 5 is set up before the remote values land; from level 6 the hint shows.
    const StageRun run =
        Play("wait 2\n" + std::string(kSolveAndNext) + "state\ntap HintButton\nwait 0.2\nstate\n",
             ServeRemote(R"({"IsHintShow": true})", R"({"failDisplay": true})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u) << run.log;
    EXPECT_EQ(run.states[0]["level"], 6);
    EXPECT_EQ(run.states[0]["hintShown"], true);
    EXPECT_EQ(run.states[0]["hintCostsVideo"], true) << "the bulb announces the video";
    EXPECT_EQ(run.states[0]["rewardedReady"], true);
    EXPECT_EQ(run.states[1]["adShowing"], "none");
    EXPECT_EQ(run.states[1]["answerShown"], true);
    EXPECT_EQ(run.states[1]["hintShown"], false);
}

TEST_F(AdScenario, TheSdkKeyAppearsInNoLogFileOrOutput) {
    std::string key;
    for (int i = 0; key.size() < 86; ++i) key += "Zq7-"[i % 4];
    std::ofstream(dir / "script.txt") << "frames 1\nwait 2\nstate\n";
    const testing::ProgramResult run = testing::RunScript(
        dir / "script.txt", dir / "data", {"--scene", "GameScene", "--log", (dir / "log.txt").string()},
        {{"PN_AD_SDK_KEY", key}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0]["bannerShown"], true);
    const std::string log = Read(dir / "log.txt");
    EXPECT_EQ(log.find("SDK key"), std::string::npos) << log;  // well-formed: nothing to say
    EXPECT_EQ(log.find(key), std::string::npos);
    EXPECT_EQ(run.out.find(key), std::string::npos);
    EXPECT_EQ(run.err.find(key), std::string::npos);
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) {
            EXPECT_EQ(Read(entry.path()).find(key), std::string::npos) << entry.path();
        }
}

}  // namespace
}  // namespace pn::stage_test
