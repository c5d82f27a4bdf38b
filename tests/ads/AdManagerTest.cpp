// The ad manager over a recording SDK: fallbacks, the showing flag, what loads when, the
// banner listeners, the rewarded back-off and readiness flag, and the listener filter.
#include <gtest/gtest.h>

#include <cmath>

#include "AdTestFixture.h"
#include "platform/analytics/AnalyticsSdks.h"
#include "services/TenjinManager.h"

namespace pn {
namespace {

using testing::AdManagerTest;

// Checks the ad manager by the calls that reach the SDK and by the manager's own flags. The
// manager tests start it with a set of units, fire SDK signals by hand and read back the recorded
// calls. A video's readiness has two sides, the SDK's answer in sdk->ready and the loaded signal,
// and tests that show a video set both. Timed tests note Now() before a failure, let Seconds run
// the clock, and allow one and a half frames of slack. Unit sets other than kAllUnits leave out or
// blank some ids to show what then stays quiet.
const AdUnits kAllUnits(std::string("I1"), std::vector<std::string>{"R0", "R1"}, std::string("B1"));

TEST(AdUnitsTest, AnswersWhichUnitsAreConfigured) {
    const AdUnits none;
    EXPECT_FALSE(none.HasInterstitial());
    EXPECT_FALSE(none.HasBanner());
    EXPECT_TRUE(none.Rewards().empty());
    // An empty text and a missing value must both count as unconfigured. The blank second reward
    // keeps its place in the list, so index 1 exists but has no unit.
    const AdUnits units(std::string(""), std::vector<std::string>{"R0", ""}, std::nullopt);
    EXPECT_FALSE(units.HasInterstitial());
    EXPECT_FALSE(units.HasBanner());
    // Below the list, a set unit, a blank unit, and one past the end.
    const struct {
        int index;
        bool has;
    } cases[] = {{-1, false}, {0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(units.HasRewared(c.index), c.has) << c.index;
        EXPECT_EQ(units.Rewarded(c.index).has_value(), c.has) << c.index;
    }
    EXPECT_TRUE(AdUnits(std::nullopt, std::nullopt, std::nullopt).Rewards().empty());
}

TEST_F(AdManagerTest, WithoutAnInterstitialIdTheFallbackRunsAndTheSdkIsNotAsked) {
    StartManager(AdUnits(std::string(""), std::vector<std::string>{"R0"}, std::string("B1")));
    int fallbacks = 0;
    manager->ShowInterstitial([&] { ++fallbacks; }, [] { FAIL() << "the debug action never runs"; });
    EXPECT_EQ(fallbacks, 1);
    EXPECT_FALSE(manager->IsShowingVideoAd());
    // Looks for the bare word, so it rules out a load at the start as well as a show.
    for (const std::string& call : sdk->Texts())
        EXPECT_EQ(call.find("interstitial"), std::string::npos) << call;
}

TEST_F(AdManagerTest, AnInterstitialShowsOnceLoadedAndUntilThenTheFallbackRuns) {
    StartManager(kAllUnits);
    EXPECT_EQ(sdk->CountOf("load interstitial I1"), 1u);
    int fallbacks = 0;
    // The load was requested at the start, but no loaded signal has come and the SDK does not
    // report I1 as ready.
    manager->ShowInterstitial([&] { ++fallbacks; }, nullptr);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(sdk->CountOf("show interstitial I1"), 0u);

    sdk->ready["I1"] = true;
    sdk->Signals().OnInterstitialLoaded.Fire("I1");
    manager->ShowInterstitial([&] { ++fallbacks; }, nullptr);
    // Still 1 from the first try: a video that shows must not run the fallback too.
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(sdk->CountOf("show interstitial I1"), 1u);
    EXPECT_TRUE(manager->IsShowingVideoAd());

    // Dismissal clears the flag and loads the next one at once.
    sdk->Signals().OnInterstitialHidden.Fire("I1");
    EXPECT_FALSE(manager->IsShowingVideoAd());
    // The first of the two loads is the one made at the start.
    EXPECT_EQ(sdk->CountOf("load interstitial I1"), 2u);
}

TEST_F(AdManagerTest, AFailedInterstitialLoadIsRetriedEveryThreeSeconds) {
    StartManager(kAllUnits);
    for (int failure = 0; failure < 3; ++failure) {
        const double failedAt = Now();
        sdk->Signals().OnInterstitialLoadFailed.Fire("I1", ad_error::NoFill);
        // Just past the three-second wait, so one retry falls inside each round and the next
        // failure starts with none pending.
        Seconds(3.1);
        const std::vector<double> loads = sdk->TimesOf("load interstitial I1");
        // One load from the start plus one for each failure so far: 2 after the first failure, 4
        // after the third.
        ASSERT_EQ(loads.size(), 2u + failure);
        EXPECT_NEAR(loads.back() - failedAt, 3.0, 1.5 * testing::kFrame);
    }
}

TEST_F(AdManagerTest, OnlyConfiguredRewardedEntriesLoad) {
    // The blank sits between two real units, so R2 loading shows that a gap does not end the walk
    // through the list.
    StartManager(AdUnits(std::string("I1"), std::vector<std::string>{"R0", "", "R2"}, std::string("B1")));
    EXPECT_EQ(sdk->CountOf("load rewarded R0"), 1u);
    EXPECT_EQ(sdk->CountOf("load rewarded R2"), 1u);
    // A request for the blank unit would be recorded with nothing after the last space.
    EXPECT_EQ(sdk->CountOf("load rewarded "), 0u);
}

TEST_F(AdManagerTest, AnEmptyRewardedListSubscribesAndLoadsNothing) {
    StartManager(AdUnits(std::string("I1"), std::vector<std::string>{}, std::string("B1")));
    // Without these listeners a failure signal cannot start a retry either.
    EXPECT_EQ(sdk->Signals().OnRewardedLoaded.ListenerCount(), 0u);
    EXPECT_EQ(sdk->Signals().OnRewardedLoadFailed.ListenerCount(), 0u);
    for (const std::string& call : sdk->Texts()) EXPECT_EQ(call.find("rewarded"), std::string::npos) << call;
}

TEST_F(AdManagerTest, EveryShowBannerCallShowsTheBannerAgainOnEachLoad) {
    StartManager(kAllUnits);
    EXPECT_EQ(sdk->CountOf("create banner B1"), 1u);
    manager->ShowBanner();
    manager->ShowBanner();
    // Each call shows the banner at once, before any load is reported.
    EXPECT_EQ(sdk->CountOf("show banner B1"), 2u);
    sdk->Signals().OnBannerLoaded.Fire("B1");
    // Each of the two calls also left a listener behind, so one load adds two shows: 2 + 2 = 4.
    EXPECT_EQ(sdk->CountOf("show banner B1"), 4u);
}

TEST_F(AdManagerTest, WithoutABannerIdShowBannerOnlyLogs) {
    // Must exist before the manager starts, or the check for the start-up line would prove
    // nothing.
    LogCapture log;
    StartManager(AdUnits(std::string("I1"), std::vector<std::string>{"R0"}, std::string("")));
    EXPECT_FALSE(log.Contains("InitializeBannerAds"));
    manager->ShowBanner();
    EXPECT_EQ(log.Count("ShowBanner"), 1u);
    EXPECT_EQ(sdk->Signals().OnBannerLoaded.ListenerCount(), 0u);
    for (const std::string& call : sdk->Texts()) EXPECT_EQ(call.find("banner"), std::string::npos) << call;
}

TEST(MaxManagerBackOff, DoublesFromTwoSecondsUpToSixtyFour) {
    const struct {
        // The delay is 2 to the power of the attempt, with the power held at 6: attempt 5 gives
        // 32, attempts 6 and 7 both give 64. Attempt 1000 shows that a huge count does not
        // overflow the delay.
        int attempt;
        float delay;
    } cases[] = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {10, 64}, {1000, 64}};
    for (const auto& c : cases) EXPECT_EQ(MaxManager::RetryDelay(c.attempt), c.delay) << c.attempt;
}

// One failure leads to two reloads: the failed unit alone after 3 seconds, and every unit after
// the back-off. R1 is loaded only by the second, so its time dates the back-off, and the R0 load
// at another time is the single retry.
class RewardedBackOff : public AdManagerTest {
protected:
    // Fails unit R0 and returns when the failed unit and every unit were loaded again,
    // as seconds after the failure.
    std::pair<double, double> FailAndWatch(double watchSeconds) {
        // Earlier rounds leave their loads in the record, so each round counts from where it
        // began.
        const size_t r0Before = sdk->CountOf("load rewarded R0");
        const size_t r1Before = sdk->CountOf("load rewarded R1");
        const double failedAt = Now();
        sdk->Signals().OnRewardedLoadFailed.Fire("R0", ad_error::NoFill);
        Seconds(watchSeconds);
        const std::vector<double> r0 = sdk->TimesOf("load rewarded R0");
        const std::vector<double> r1 = sdk->TimesOf("load rewarded R1");
        EXPECT_EQ(r0.size(), r0Before + 2);  // after 3 s, and with every unit
        EXPECT_EQ(r1.size(), r1Before + 1);  // with every unit only
        // The expectations above do not stop the function, so this keeps the code below from
        // timing a load of an earlier round. The -1 values then fail the caller's checks.
        if (r1.size() != r1Before + 1 || r0.size() < r0Before + 2) return {-1, -1};
        const double everyUnit = r1.back() - failedAt;
        double failedUnit = -1;
        // Of the two new R0 loads, the one at the same moment as R1's belongs to the reload of
        // every unit; the other is the retry.
        for (size_t i = r0Before; i < r0.size(); ++i)
            if (std::abs((r0[i] - failedAt) - everyUnit) > 1e-9) failedUnit = r0[i] - failedAt;
        return {failedUnit, everyUnit};
    }
};

TEST_F(RewardedBackOff, ThreeFailuresWaitTwoFourEightAndASuccessStartsOver) {
    StartManager(kAllUnits);
    for (double expected : {2.0, 4.0, 8.0}) {
        // Nine seconds outlast the longest wait here, 8, so both reloads are over before the next
        // failure and rounds do not mix.
        auto [failedUnit, everyUnit] = FailAndWatch(9);
        EXPECT_NEAR(failedUnit, 3.0, 1.5 * testing::kFrame);
        EXPECT_NEAR(everyUnit, expected, 1.5 * testing::kFrame);
    }
    // R0 is the unit that failed, yet a load of R1 resets the wait: the attempt count is shared by
    // the rewarded units.
    sdk->Signals().OnRewardedLoaded.Fire("R1");
    auto [failedUnit, everyUnit] = FailAndWatch(9);
    EXPECT_NEAR(failedUnit, 3.0, 1.5 * testing::kFrame);
    EXPECT_NEAR(everyUnit, 2.0, 1.5 * testing::kFrame);
}

TEST_F(RewardedBackOff, TenFailuresStayAtSixtyFourSeconds) {
    StartManager(kAllUnits);
    for (int failure = 1; failure <= 10; ++failure) {
        auto [failedUnit, everyUnit] = FailAndWatch(66);
        // Failure 5 waits 32 seconds; failures 6 to 10 wait 64, which the 66 seconds watched just
        // cover.
        EXPECT_NEAR(everyUnit, std::pow(2.0, std::min(6, failure)), 1.5 * testing::kFrame) << failure;
    }
    // The count keeps rising past the cap; only the delay stops growing.
    EXPECT_EQ(manager->RetryAttempt(), 10);
}

TEST_F(AdManagerTest, AfterAShowTheRewardedVideoIsNotReadyUntilTheNextLoad) {
    StartManager(kAllUnits);
    sdk->ready["R0"] = true;
    EXPECT_FALSE(manager->IsRewardedAdReady(0));  // the SDK holds one, but no load was reported
    sdk->Signals().OnRewardedLoaded.Fire("R0");
    EXPECT_TRUE(manager->IsRewardedAdReady(0));

    int fallbacks = 0;
    manager->ShowReward([&] { ++fallbacks; }, nullptr, 0);
    EXPECT_EQ(fallbacks, 0);
    EXPECT_EQ(sdk->CountOf("show rewarded R0"), 1u);
    EXPECT_TRUE(manager->IsShowingVideoAd());
    // Showing clears the readiness by itself, though sdk->ready still holds true for R0.
    EXPECT_FALSE(manager->IsRewardedAdReady(0));
    sdk->Signals().OnRewardedHidden.Fire("R0");
    EXPECT_FALSE(manager->IsShowingVideoAd());
    EXPECT_FALSE(manager->IsRewardedAdReady(0));  // the SDK still says ready
    sdk->Signals().OnRewardedLoaded.Fire("R1");
    // A load of R1 makes index 0 ready again, because the loaded flag is shared by the units and
    // the SDK still answers yes for R0.
    EXPECT_TRUE(manager->IsRewardedAdReady(0));
}

TEST_F(AdManagerTest, ARewardedIndexOutsideTheListIsNeverReadyAndShowsNothing) {
    StartManager(kAllUnits);
    // Both sides of readiness are met, so only the index can be the reason for a refusal.
    sdk->ready = {{"R0", true}, {"R1", true}};
    sdk->Signals().OnRewardedLoaded.Fire("R0");
    // One below the list, the first past its two entries, and one far beyond.
    for (int index : {-1, 2, 99}) {
        EXPECT_FALSE(manager->IsRewardedAdReady(index)) << index;
        int fallbacks = 0;
        manager->ShowReward([&] { ++fallbacks; }, nullptr, index);
        EXPECT_EQ(fallbacks, 1) << index;
    }
    EXPECT_EQ(sdk->CountOf("show rewarded R0") + sdk->CountOf("show rewarded R1"), 0u);
    EXPECT_FALSE(manager->IsShowingVideoAd());
}

TEST_F(AdManagerTest, RewardedListenersHearOnlyTheUnitAtTheirIndex) {
    StartManager(kAllUnits);
    std::vector<AdEventArgument> heard;
    auto listen = [&](const std::string&, const AdEventArgument& a) { heard.push_back(a); };
    manager->AddOnRewardedAdLoadedEventListener(listen, 0);
    manager->AddOnRewardedAdReceivedRewardEventListener(listen, 0);
    manager->AddOnRewardedAdDismissedEventListener(listen, 1);

    // None of these four may be heard: R1 does not match the two listeners at index 0, Other is no
    // configured unit, and the dismissal listener sits at index 1 while R0 is the unit hidden.
    sdk->Signals().OnRewardedLoaded.Fire("R1");
    sdk->Signals().OnRewardedReceivedReward.Fire("R1", AdReward{"Hint", 1});
    sdk->Signals().OnRewardedLoaded.Fire("Other");
    sdk->Signals().OnRewardedHidden.Fire("R0");
    EXPECT_TRUE(heard.empty());

    sdk->Signals().OnRewardedLoaded.Fire("R0");
    sdk->Signals().OnRewardedReceivedReward.Fire("R0", AdReward{"Hint", 1});
    sdk->Signals().OnRewardedHidden.Fire("R1");
    // Has to stop the test on a wrong count, since the lines below index into the list.
    ASSERT_EQ(heard.size(), 3u);
    // A loaded or dismissed event carries the unit's index, a reward event the reward itself.
    EXPECT_EQ(std::get<int>(heard[0]), 0);
    EXPECT_EQ(std::get<AdReward>(heard[1]).Label, "Hint");
    EXPECT_EQ(std::get<int>(heard[2]), 1);
}

TEST_F(AdManagerTest, BannerFailureOpenAndCloseListenersAreNeverCalled) {
    StartManager(kAllUnits);
    bool called = false;
    manager->AddOnBannerAdClosedEventListener(
        [&](const std::string&, const AdEventArgument&) { called = true; });
    manager->AddOnBannerAdFailedToLoadEventListener(
        [&](const std::string&, const AdEventArgument&) { called = true; });
    sdk->Signals().OnBannerLoaded.Fire("B1");
    // Gives a delayed call time to arrive before the flag is checked.
    Seconds(5);
    EXPECT_FALSE(called);
}

// Attribution is connected before any ad is asked for.
class RecordingAttribution final : public IAttribution, public IAttributionInstance {
public:
    explicit RecordingAttribution(testing::RecordingAdSdk& sdk) : _sdk(sdk) {}
    std::shared_ptr<IAttributionInstance> GetInstance(const std::string&) override {
        // Points at this object without owning it, so dropping the pointer deletes nothing; the
        // test's own shared pointer must keep the object alive meanwhile.
        return std::shared_ptr<IAttributionInstance>(std::shared_ptr<void>(), this);
    }
    // Written into the SDK's own list so that both kinds of call share one order; the time is not
    // used.
    void Connect() override { _sdk.calls.push_back({"attribution connect", 0}); }

private:
    testing::RecordingAdSdk& _sdk;
};

TEST_F(AdManagerTest, SdkInitialisationConnectsAttributionFirst) {
    auto attribution = std::make_shared<RecordingAttribution>(*sdk);
    IAttribution::Install(attribution);
    // Both the attribution and this component are in place before the manager starts, since
    // connecting is part of the start-up under test.
    engine.CreateObject("TenjinManager").AddComponent<TenjinManager>();
    StartManager(kAllUnits);
    // Taken out before the checks: a failing ASSERT leaves the test at once and would otherwise
    // leave the recorder installed for later tests.
    IAttribution::Install(nullptr);
    const std::vector<std::string> calls = sdk->Texts();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "key 0");
    EXPECT_EQ(calls[1], "initialize");
    EXPECT_EQ(calls[2], "attribution connect");
    EXPECT_EQ(calls[3], "load interstitial I1");
}

}  // namespace
}  // namespace pn
