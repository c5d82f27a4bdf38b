// The level loop through the real game scene: strokes, success, Next and its coins,
// progress across restarts, the hint shake, the guide and the caption language.
#include <gtest/gtest.h>

#include "StageRun.h"

namespace pn::stage_test {
namespace {

// Follows one payout frame by frame: the balance has to rise by single coins from 0 to 10, and the
// same total must be in the store once the run ends.
TEST_F(StageScenario, FreshStartSolvesLevelOneAndNextPaysTenCoinsInTenSteps) {
    // The first three states are fixed points: before the stroke, 0.1 s after it, and 1.3 s after
    // it when Next is up. From index 3 on there is one state per frame following the tap on Next.
    std::string script = "wait 0.5\nstate\nanswer\nwait 0.1\nstate\nwait 1.2\nstate\ntap NextButton\n";
    for (int frame = 0; frame < 120; ++frame) script += "frames 1\nstate\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_GE(run.states.size(), 4u);
    const auto& start = run.states[0];
    EXPECT_EQ(start["level"], 1);
    EXPECT_EQ(start["stageId"], 1);
    EXPECT_EQ(start["coins"], 0);
    EXPECT_EQ(start["succeeded"], false);
    const auto& solved = run.states[1];
    EXPECT_EQ(solved["succeeded"], true);
    EXPECT_EQ(solved["cleared"], 1);
    EXPECT_EQ(solved["nextShown"], false) << "Next appears a second after the success";
    EXPECT_EQ(run.states[2]["nextShown"], true);

    std::vector<int> steps;
    // Keeps a balance only when it differs from the last one kept, and skips the zeros before the
    // first landing: 0, 0, 1, 1, 2 becomes 1, 2. Two coins landing within one frame would leave a
    // gap, and a falling balance would add an entry, so either one fails the comparison below.
    for (size_t i = 3; i < run.states.size(); ++i) {
        const int coins = run.states[i]["coins"];
        if (steps.empty() ? coins != 0 : coins != steps.back()) steps.push_back(coins);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const auto& after = run.states.back();
    EXPECT_EQ(after["level"], 2);
    EXPECT_EQ(after["stageId"], 2);
    EXPECT_EQ(after["succeeded"], false);
    EXPECT_EQ(after["nextShown"], false);
    EXPECT_EQ(StoredInt(Stored(), "TotalCoin"), 10);
}

TEST_F(StageScenario, EachLandingIsStoredAtOnce) {
    // Stop in the middle of the flight: the store already holds the balance shown.
    const StageRun run = Play("answer\nwait 1.2\ntap NextButton\nwait 1.3\nstate\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int shown = run.states.at(0)["coins"];
    // Strict bounds on both sides prove the run stopped during the flight. At 0 or 10 the
    // comparison with the store would say nothing about storing each landing.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 10);
    EXPECT_EQ(StoredInt(Stored(), "TotalCoin"), shown);
}

// A solved stage's coins are owed until they land: closed before Next, or during the
// flight, the game pays the rest with the flight when it starts again, and only once.
TEST_F(StageScenario, CoinsOfAStageSolvedBeforeTheGameClosedArePaidAtTheNextStart) {
    const struct {
        const char* name;
        const char* close;  // what is played after the success before the game closes
        int coinsAtClose;   // -1: somewhere in the flight
    } cases[] = {
        {"before Next", "wait 1.2\n", 0},
        {"mid-flight", "wait 1.2\ntap NextButton\nwait 1.3\n", -1},
        {"after the flight", "wait 1.2\ntap NextButton\nwait 2\n", 10},
    };
    // Each case plays three launches on one data directory: one that closes at the chosen moment,
    // one that must bring the balance to 10, and one that must leave it there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture gives one directory per test, so it is emptied here; otherwise the coins and
        // cleared level of the previous case would carry over.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        const StageRun first = Play(std::string("answer\n") + c.close + "state\nquit\n");
        ASSERT_EQ(first.exitCode, 0) << first.err;
        const int atClose = first.states.at(0)["coins"];
        // A fixed balance is compared exactly; for -1 the number landed depends on timing, so any
        // value from 1 to 9 is accepted.
        if (c.coinsAtClose >= 0)
            EXPECT_EQ(atClose, c.coinsAtClose);
        else
            EXPECT_TRUE(atClose > 0 && atClose < 10) << atClose;

        // The first state is taken after the single frame Play puts ahead of every script, before
        // any owed coin lands. Closed with 4 coins, for instance, this run must show 4 and then 10
        // two seconds later.
        const StageRun second = Play("state\nwait 2\nstate\nquit\n");
        ASSERT_EQ(second.exitCode, 0) << second.err;
        EXPECT_EQ(second.states.at(0)["level"], 2);
        EXPECT_EQ(second.states.at(0)["coins"], atClose) << "the rest flies in";
        EXPECT_EQ(second.states.at(1)["coins"], 10);
        EXPECT_EQ(StoredInt(Stored(), "TotalCoin"), 10);

        // A debt still on record after the second launch would fly in again here and push the
        // balance past 10.
        const StageRun third = Play("wait 2\nstate\n");
        EXPECT_EQ(third.states.at(0)["coins"], 10) << "paid once";
    }
}

// Leaving a solved stage through the stage list forgoes its coins, now and at the next start.
TEST_F(StageScenario, AStageLeftThroughTheListBeforeNextOwesNothing) {
    // Going to Day 1 through the list sets up level 1 again without Next ever being pressed, so no
    // flight has started when the state is read.
    const StageRun first = Play("answer\nwait 1.2\ntap StageListOpenButton\ntap Day 1\nstate\nquit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.states.at(0)["level"], 1);
    // Two seconds is the same wait in which an owed payment lands in full in the test above, so a
    // balance of 0 means nothing was owed.
    const StageRun second = Play("wait 2\nstate\n");
    EXPECT_EQ(second.states.at(0)["coins"], 0);
}

// Owed coins the game could not have stored are not paid, with a warning.
TEST_F(StageScenario, StoredUnpaidCoinsOutsideTheirBoundsPayNothing) {
    // One value below zero, one just past a hundred and the largest int; each gets a fresh
    // directory.
    for (int stored : {-5, 101, 2147483647}) {
        SCOPED_TRACE(stored);
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
        StoreInt("UnpaidStageCoins", stored);
        const StageRun run = Play("wait 2\nstate\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.states.at(0)["coins"], 0);
        // The warning has to quote the stored number, which also shows that the value written
        // beforehand really reached the game.
        EXPECT_NE(run.log.find("the stored unpaid stage coins " + std::to_string(stored)), std::string::npos);
        // The rejected amount must not stay in the store. StoredInt reads a missing key as 0, so a
        // removed key passes as well as a zeroed one.
        EXPECT_EQ(StoredInt(Stored(), "UnpaidStageCoins"), 0);
    }
}

TEST_F(StageScenario, RestartAfterClearingLevelFiveStartsAtLevelSixWithTheCoins) {
    std::string script;
    for (int level = 1; level <= 5; ++level) script += kSolveAndNext;
    script += "state\nquit\n";
    const StageRun first = Play(script);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.states.at(0)["level"], 6);

    // This launch reads everything from the store: five cleared levels make level 6 the start, and
    // five payments of 10 make 50 coins.
    const StageRun second = Play("wait 0.2\nstate\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.states.at(0)["level"], 6);
    EXPECT_EQ(second.states.at(0)["stageId"], 6);
    EXPECT_EQ(second.states.at(0)["cleared"], 5);
    EXPECT_EQ(second.states.at(0)["coins"], 50);
}

TEST_F(StageScenario, StoredClearedLevelsAtTheEdgesOfAnIntStillPlay) {
    // A stored -7 is treated as nothing cleared, so play starts at level 1 and moves on to 2. At
    // the largest int there is no higher level to go to, so both the start and the level after
    // Next stay at that value.
    const struct {
        int stored;
        int startLevel;
        int levelAfterNext;
        bool warned;
    } table[] = {{-7, 1, 2, true}, {2147483647, 2147483647, 2147483647, false}};
    for (const auto& row : table) {
        Shell("prefs set ClearedLevel --int " + std::to_string(row.stored) + " --data-dir " +
                  (dir / "data").string(),
              dir / "o.txt", dir / "e.txt");
        const StageRun run = Play("state\n" + std::string(kSolveAndNext) + "state\n");
        ASSERT_EQ(run.exitCode, 0) << row.stored << ": " << run.err;
        ASSERT_EQ(run.states.size(), 2u) << row.stored;
        EXPECT_EQ(run.states[0]["level"], row.startLevel) << row.stored;
        EXPECT_EQ(run.states[1]["level"], row.levelAfterNext) << row.stored;
        EXPECT_EQ(run.states[1]["coins"], 10) << row.stored;
        // Compares presence with the expected flag, so a missing warning for -7 and a stray one
        // for the largest int both fail.
        EXPECT_EQ(run.log.find("is below 0; starting at level 1") != std::string::npos, row.warned)
            << row.stored;
        // Cleared after each row, since a kept balance would make the next row end on 20 coins
        // instead of 10.
        fs::remove_all(dir / "data");
        fs::create_directories(dir / "data");
    }
}

TEST_F(StageScenario, NextTopsABalanceNearTheIntLimitOutThere) {
    // Only 6 coins fit below the int limit of 2147483647, so a payment of 10 has to stop there
    // instead of wrapping to a negative balance.
    Shell("prefs set TotalCoin --int 2147483641 --data-dir " + (dir / "data").string(), dir / "o.txt",
          dir / "e.txt");
    const StageRun run = Play(std::string(kSolveAndNext) + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0]["coins"], 2147483647);
}

TEST_F(StageScenario, TapAndStrokesLeavingTheSurfaceGiveTheDrawerCounts) {
    // Stage 1's answer line starts at (540, 1020): over the correct area. The surface ends
    // at y 1560; below it lies the caption, which takes no pointer.
    const StageRun run = Play(
        "down 540 1020\nup 540 1020\nwait 0.1\n"
        "down 540 1020\nmove 540 1700\nup 540 1700\nwait 0.1\n"
        "down 200 900\nmove 200 1700\nmove 200 1000\nup 200 1000\nwait 0.1\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto results = DrawResults(run.log);
    ASSERT_EQ(results.size(), 3u) << run.log;
    // The press and the release each count as a sample, so a tap gives two at the same point, with
    // no distance and an empty rectangle.
    EXPECT_EQ(results[0],
              "draw result:DrawResult instance: { TotalCount: 2, CorrectCount: 2, Distance: 0, RectWidth: 0, "
              "RectHeight: 0 }");
    // The move and the release at y 1700 are off the surface, which leaves the press as the only
    // sample.
    EXPECT_EQ(results[1],
              "draw result:DrawResult instance: { TotalCount: 1, CorrectCount: 1, Distance: 0, RectWidth: 0, "
              "RectHeight: 0 }");
    // Outside samples are missing; the distance jumps from the press to the re-entry.
    EXPECT_NE(results[2].find("TotalCount: 3, CorrectCount: 0, Distance: "), std::string::npos) << results[2];
    // The offsets 10 and 12 are the lengths of the two labels with their trailing space; stof then
    // stops at the first character after the number.
    const float distance = std::stof(results[2].substr(results[2].find("Distance: ") + 10));
    const float height = std::stof(results[2].substr(results[2].find("RectHeight: ") + 12));
    // From the press at y 900 straight to the re-entry at y 1000 is 100 units. Had the point at y
    // 1700 counted, the distance would be 800 + 700 = 1500 and the height 800.
    EXPECT_NEAR(distance, 100.0f, 0.01f);
    EXPECT_NEAR(height, 100.0f, 0.01f);
    EXPECT_NE(results[2].find("RectWidth: 0,"), std::string::npos) << results[2];
    EXPECT_EQ(run.states.at(0)["succeeded"], false);
    // All three strokes count as misses, even the first two, whose samples were all correct: lying
    // in the right area is not enough to solve the stage.
    EXPECT_EQ(run.states.at(0)["wrongCount"], 3);
}

TEST_F(StageScenario, SecondMissShakesTheHintAndTheNextLevelResetsIt) {
    // The same far-off tap is made three times with a state after each, showing that the shake
    // starts on the second miss and is still on after the third.
    const StageRun run = Play(
        "down 100 400\nup 100 400\nwait 0.1\nstate\n"
        "down 100 400\nup 100 400\nwait 0.1\nstate\n"
        "down 100 400\nup 100 400\nwait 0.1\nstate\n" +
        std::string(kSolveAndNext) + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_EQ(run.states[0]["hintAnimation"], "Normal");
    EXPECT_EQ(run.states[1]["hintAnimation"], "Shake");
    EXPECT_EQ(run.states[2]["hintAnimation"], "Shake");
    EXPECT_EQ(run.states[3]["level"], 2);
    EXPECT_EQ(run.states[3]["hintAnimation"], "Normal");
    EXPECT_EQ(run.states[3]["wrongCount"], 0);
}

TEST_F(StageScenario, StrokesAfterSuccessChangeNothing) {
    const StageRun run = Play("answer\nwait 0.2\nstate\ndown 100 400\nup 100 400\nanswer\nwait 1.5\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One result for the solving stroke and two for the strokes after it: late strokes are still
    // measured and logged, but must not touch the fields compared below.
    EXPECT_EQ(DrawResults(run.log).size(), 3u);
    const auto& before = run.states.at(0);
    const auto& after = run.states.at(1);
    for (const char* field : {"level", "stageId", "cleared", "coins", "succeeded", "wrongCount", "haptics"})
        EXPECT_EQ(before[field], after[field]) << field;
    EXPECT_EQ(after["nextShown"], true);
}

TEST_F(StageScenario, GuideShowsOnlyOnTheFirstPassThroughTheStages) {
    // Level 26 plays stage 26 of the id list, which no stage has: it falls back to the
    // first stage, whose guide stays hidden on this second pass.
    const StageRun first = Play("state\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.states.at(0)["guideShown"], true);
    // With 25 levels stored as cleared, the next launch opens on level 26.
    Shell("prefs set ClearedLevel --int 25 --data-dir " + (dir / "data").string(), dir / "o.txt",
          dir / "e.txt");
    const StageRun again = Play("state\n");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.states.at(0)["level"], 26);
    EXPECT_EQ(again.states.at(0)["guideShown"], false);
}

TEST_F(StageScenario, JapaneseLanguageShowsTheJapaneseCaption) {
    // Both runs share one data directory. The English one solves nothing, so the Japanese one also
    // opens on level 1 and the captions belong to the same stage.
    const StageRun en = Play("wait 0.1\nstate\n", "--lang en");
    const StageRun ja = Play("wait 0.1\nstate\nanswer\nwait 0.2\nstate\n", "--lang ja");
    ASSERT_EQ(ja.exitCode, 0) << ja.err;
    EXPECT_EQ(en.states.at(0)["caption"], "Give the balloon a string!");
    EXPECT_EQ(ja.states.at(0)["caption"], "風船にひもをつけよう！");
    // Solving the stage swaps the caption, so the second state checks the translated success line
    // as well.
    EXPECT_EQ(ja.states.at(1)["caption"], "これで飛んでいかないね！");
}

TEST_F(StageScenario, TwentyFiveLevelsEndWithTwoHundredFiftyCoins) {
    std::string script;
    // Each round waits over three seconds after Next, enough for its 10 coins to land before the
    // next answer, so 25 rounds give exactly 250.
    for (int level = 1; level <= 25; ++level) script += kSolveAndNext;
    script += "state\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states.at(0)["coins"], 250);
    EXPECT_EQ(run.states.at(0)["level"], 26);
    const nlohmann::json prefs = Stored();
    EXPECT_EQ(StoredInt(prefs, "ClearedLevel"), 25);
    EXPECT_EQ(StoredInt(prefs, "TotalCoin"), 250);
}

}  // namespace
}  // namespace pn::stage_test
