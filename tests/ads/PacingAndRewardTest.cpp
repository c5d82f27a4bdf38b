// Interstitial pacing by time, and the rewarded-hint flow over the ad manager.
#include <gtest/gtest.h>

#include "AdTestFixture.h"
#include "ads/InterstitialTimer.h"
#include "ads/RewardIntegrator.h"

namespace pn {
namespace {

using testing::AdManagerTest;

// The helper takes plain numbers, so these cases need no engine. A start time later than now (5
// against 10) gives an elapsed time of -5, which counts as not yet passed.
TEST(InterstitialPacing, TheIntervalMustBeStrictlyExceededInSinglePrecision) {
    const struct {
        // The fields are floats, so each literal is rounded before the helper sees it. Near 130000
        // neighbouring floats lie 1/128 apart, so 130000.0001 is stored as 130000 and exactly
        // 30000 has elapsed, which is not more than the interval.
        float now, started, interval;
        bool canShow;
    } cases[] = {
        {30.0f, 0.0f, 30.0f, false},
        {30.0f + 1.0f / 60, 0.0f, 30.0f, true},
        {1000.5f, 970.5f, 30.0f, false},
        // 100000.0001 is 100000 in single precision: still not past.
        {130000.0001f, 100000.0f, 30000.0f, false},
        {5.0f, 10.0f, 30.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntervalHasPassed(c.now, c.started, c.interval), c.canShow) << c.now << " " << c.started;
}

TEST(InterstitialPacing, ExactlyThirtySecondsAfterStartIsTooEarlyAndAFrameLaterIsNot) {
    Engine engine{WallClock::Virtual({})};
    InterstitialTimer& timer = engine.CreateObject("InterstitialTimer").AddComponent<InterstitialTimer>();
    engine.Step(0.5);
    timer.StartTimer();
    // Half a second is exact in binary, so sixty steps add up to 30 without rounding. Steps of
    // 1/60 could drift to either side of the limit and make the check below meaningless.
    for (int i = 0; i < 60; ++i) engine.Step(0.5);  // exactly 30 s later
    EXPECT_FALSE(timer.CanShow());
    engine.Step(1.0 / 60);
    EXPECT_TRUE(timer.CanShow());
    // Starting again moves the reference to the present, so a timer that had just allowed an ad
    // refuses the next one.
    timer.StartTimer();
    EXPECT_FALSE(timer.CanShow());
    engine.Shutdown();
}

// Two rewarded units are configured but MakeVideoReady readies only R0, which leaves R1 to play
// the unit whose events must be ignored.
class RewardFlow : public AdManagerTest {
protected:
    RewardIntegrator* reward = nullptr;
    int given = 0;

    void SetUp() override {
        // The base set-up comes first because it installs the settings store before the manager is
        // created.
        AdManagerTest::SetUp();
        StartManager(AdUnits(std::string("I1"), std::vector<std::string>{"R0", "R1"}, std::string("B1")));
        reward = &engine.CreateObject("RewardIntegrator").AddComponent<RewardIntegrator>();
        Frames(1);
    }
    void MakeVideoReady() {
        // The flag is what the SDK answers when asked and the event is what it announces, so both
        // are given to keep them in agreement. The recording SDK never clears the flag itself, not
        // even after a show.
        sdk->ready["R0"] = true;
        sdk->Signals().OnRewardedLoaded.Fire("R0");
    }
    // The callback keeps a reference, so the counter must live as long as the callback may still
    // run.
    std::function<void()> Counter(int& count) {
        return [&count] { ++count; };
    }
};

TEST_F(RewardFlow, WithoutAVideoTheActionRunsInsideTheCallOnce) {
    reward->ShowReward(Counter(given));
    // No frame is stepped before this check, which proves the action ran inside ShowReward. The 30
    // frames after it prove that it does not run a second time.
    EXPECT_EQ(given, 1);
    Frames(30);
    EXPECT_EQ(given, 1);
    EXPECT_EQ(sdk->CountOf("show rewarded R0"), 0u);
}

TEST_F(RewardFlow, AWatchedVideoRunsTheActionOnceTheFrameAfterTheReward) {
    MakeVideoReady();
    reward->ShowReward(Counter(given));
    EXPECT_EQ(sdk->CountOf("show rewarded R0"), 1u);
    Frames(10);
    EXPECT_EQ(given, 0);
    sdk->Signals().OnRewardedReceivedReward.Fire("R0", AdReward{"Hint", 1});
    // Firing the event does not run the action by itself; it runs during the next engine step.
    EXPECT_EQ(given, 0);
    Frames(1);
    EXPECT_EQ(given, 1);
    Frames(30);
    EXPECT_EQ(given, 1);
}

TEST_F(RewardFlow, AVideoClosedEarlyNeverRunsTheActionAndALaterRewardRunsOnlyTheLaterOne) {
    MakeVideoReady();
    int first = 0, second = 0;
    reward->ShowReward(Counter(first));
    // Hidden arrives with no reward before it, which is how a video closed early looks. The first
    // action must be dropped here, or the later reward would run it too.
    sdk->Signals().OnRewardedHidden.Fire("R0");
    Frames(30);
    MakeVideoReady();
    reward->ShowReward(Counter(second));
    sdk->Signals().OnRewardedReceivedReward.Fire("R0", AdReward{"Hint", 1});
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(RewardFlow, ASecondCallBeforeTheRewardReplacesTheFirst) {
    MakeVideoReady();
    int first = 0, second = 0;
    reward->ShowReward(Counter(first));
    MakeVideoReady();
    reward->ShowReward(Counter(second));
    sdk->Signals().OnRewardedReceivedReward.Fire("R0", AdReward{"Hint", 1});
    Frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// A video that cannot be shown is no video: the hint is not withheld, and it is given once.
TEST_F(RewardFlow, AVideoThatFailsToDisplayRunsTheActionOnceAsIfNoneWereReady) {
    MakeVideoReady();
    reward->ShowReward(Counter(given));
    EXPECT_EQ(sdk->CountOf("show rewarded R0"), 1u);
    sdk->Signals().OnRewardedDisplayFailed.Fire("R1", 7);
    Frames(5);
    EXPECT_EQ(given, 0) << "another unit's failure is not this video's";
    sdk->Signals().OnRewardedDisplayFailed.Fire("R0", 7);
    Frames(1);
    EXPECT_EQ(given, 1);
    // A reward arriving after the failure must find no action waiting, otherwise the hint would be
    // given twice.
    sdk->Signals().OnRewardedReceivedReward.Fire("R0", AdReward{"Hint", 1});
    Frames(30);
    EXPECT_EQ(given, 1);
}

TEST_F(RewardFlow, ARewardForAnotherUnitDoesNotCount) {
    MakeVideoReady();
    reward->ShowReward(Counter(given));
    sdk->Signals().OnRewardedReceivedReward.Fire("R1", AdReward{"Hint", 1});
    Frames(5);
    EXPECT_EQ(given, 0);
}

}  // namespace
}  // namespace pn
