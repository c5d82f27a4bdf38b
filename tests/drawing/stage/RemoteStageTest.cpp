// The level loop under fetched remote values: the hint button and the stage order.
#include <gtest/gtest.h>

#include "StageRun.h"

namespace pn::stage_test {
namespace {

class RemoteStage : public StageScenario {
protected:
};

// Level 1 is set up before the fetch lands, so the remote values first show on level 2.
TEST_F(RemoteStage, FetchedHintAndStageOrderApplyFromTheNextLevelSetUp) {
    const StageRun run = Play("wait 2\nstate\n" + std::string(kSolveAndNext) +
                                  "state\ntap HintButton\nstate\nanswer\nwait 0.2\nstate\n"
                                  "wait 1.2\ntap NextButton\nwait 2.2\nstate\n",
                              ServeRemote(R"({"IsHintShow": true, "StageIdList": "3,1,2"})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 5u) << run.log;
    EXPECT_EQ(run.states[0]["stageId"], 1);
    EXPECT_EQ(run.states[0]["hintShown"], false);

    EXPECT_EQ(run.states[1]["level"], 2);
    EXPECT_EQ(run.states[1]["stageId"], 1);  // the second entry of the fetched list
    EXPECT_EQ(run.states[1]["hintShown"], true);
    EXPECT_EQ(run.states[1]["hintCostsVideo"], false) << "levels 1 to 4 give it free";
    EXPECT_EQ(run.states[1]["answerShown"], false);

    // Levels 1 to 4 give the hint at once.
    EXPECT_EQ(run.states[2]["answerShown"], true);
    EXPECT_EQ(run.states[2]["hintShown"], false);

    // Success hides the answer line with the unsolved picture.
    EXPECT_EQ(run.states[3]["succeeded"], true);
    EXPECT_EQ(run.states[3]["answerShown"], false);

    EXPECT_EQ(run.states[4]["level"], 3);
    EXPECT_EQ(run.states[4]["stageId"], 2);
    EXPECT_EQ(run.states[4]["hintShown"], true);
    EXPECT_EQ(run.states[4]["answerShown"], false);
}

// Values fetched on an earlier launch are kept and set up the first level of the next one,
// offline too; a first launch has only the defaults for its first level.
TEST_F(RemoteStage, CachedValuesSetUpTheFirstLevelOfTheNextLaunch) {
    const std::string firstLevel = "state\nwait 2\nquit\n";
    const StageRun first = Play(firstLevel, ServeRemote(R"({"IsHintShow": true, "StageIdList": "3,1,2"})"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.states.size(), 1u) << first.log;
    EXPECT_EQ(first.states[0]["hintShown"], false);
    EXPECT_EQ(first.states[0]["stageId"], 1);

    const StageRun offline = Play(firstLevel);
    ASSERT_EQ(offline.exitCode, 0) << offline.err;
    ASSERT_EQ(offline.states.size(), 1u) << offline.log;
    EXPECT_EQ(offline.states[0]["level"], 1);
    EXPECT_EQ(offline.states[0]["hintShown"], true);
    EXPECT_EQ(offline.states[0]["stageId"], 3);
    EXPECT_EQ(offline.states[0]["remoteFetched"], false);
    EXPECT_NE(offline.log.find("values fetched by an earlier run applied"), std::string::npos) << offline.log;
}

TEST_F(RemoteStage, FromLevelFiveWithoutARewardedVideoTheHintIsGivenAtOnce) {
    Shell("prefs set ClearedLevel --int 4 --data-dir " + (dir / "data").string(), dir / "o.txt",
          dir / "e.txt");
    const StageRun run = Play("wait 2\n" + std::string(kSolveAndNext) + "tap HintButton\nstate\n",
                              ServeRemote(R"({"IsHintShow": true})", R"({"fill": 0})"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u) << run.log;
    EXPECT_EQ(run.states[0]["level"], 6);
    EXPECT_EQ(run.states[0]["answerShown"], true);
    EXPECT_EQ(run.states[0]["hintShown"], false);
}

}  // namespace
}  // namespace pn::stage_test
