// The local ad network: latency and seeded fill, the overlays with their close button and
// countdown, failed displays, the banner, and the SDK key kept out of the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdOverlays.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/Tap.h"

namespace pn {
namespace {

// Plays an app against the local ad network: Make builds a network and turns its events into short
// strings, the tests load and show ads by unit id, and stepped frames let the answers arrive.
// Loads, shows and closings are reported in a later frame and not inside the call, so a test has
// to step before it looks at events. Time is virtual and moves only by these steps. The overlays
// are ordinary engine objects, found by name and closed through their button.
constexpr double kFrame = 1.0 / 60;

class LocalAdNetworkTest : public ::testing::Test {
protected:
    QuietLog quiet;
    Engine engine{WallClock::Virtual({})};
    std::shared_ptr<LocalAdNetwork> network;
    std::vector<std::string> events;

    void TearDown() override {
        network.reset();
        engine.Shutdown();
    }

    void Make(LocalAdNetworkOptions options) {
        network = MakeLocalAdNetwork(engine, options);
        const AdMediationEvents& e = network->Events();
        e.OnSdkInitialized.Subscribe([this](const SdkConfiguration&) { events.push_back("initialised"); });
        e.OnInterstitialLoaded.Subscribe([this](const std::string& id) { events.push_back("loaded " + id); });
        e.OnInterstitialLoadFailed.Subscribe([this](const std::string& id, int code) {
            events.push_back("load failed " + id + " " + std::to_string(code));
        });
        e.OnInterstitialDisplayFailed.Subscribe([this](const std::string& id, int code) {
            events.push_back("display failed " + id + " " + std::to_string(code));
        });
        e.OnInterstitialHidden.Subscribe([this](const std::string& id) { events.push_back("hidden " + id); });
        e.OnRewardedLoaded.Subscribe([this](const std::string& id) { events.push_back("loaded " + id); });
        e.OnRewardedDisplayed.Subscribe(
            [this](const std::string& id) { events.push_back("displayed " + id); });
        e.OnRewardedHidden.Subscribe([this](const std::string& id) { events.push_back("hidden " + id); });
        e.OnRewardedReceivedReward.Subscribe([this](const std::string& id, const AdReward& reward) {
            events.push_back("reward " + id + " " + reward.Label);
        });
        e.OnBannerLoaded.Subscribe([this](const std::string& id) { events.push_back("banner " + id); });
    }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine.Step(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    GameObject* Close() const { return engine.Find("AdCloseButton"); }
    void TapClose() {
        ASSERT_NE(Close(), nullptr);
        testing::Tap(*Close()->GetComponent<Button>());
    }
    bool Last(const std::string& event) const { return !events.empty() && events.back() == event; }
};

// With a latency of 2 seconds, the ad is still missing after 1.9 and ready after 2.1.
TEST_F(LocalAdNetworkTest, AFilledLoadAnswersAfterTheLatencyOnTheNextFrames) {
    Make({1.0, 2.0, false, 7});
    network->InitializeSdk();
    EXPECT_TRUE(events.empty());  // never inside the call
    Frames(1);
    EXPECT_TRUE(Last("initialised"));
    network->LoadInterstitial("I1");
    network->LoadInterstitial("I1");  // a unit already loading answers once
    Seconds(1.9);
    EXPECT_FALSE(network->IsInterstitialReady("I1"));
    Seconds(0.2);
    EXPECT_TRUE(network->IsInterstitialReady("I1"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "loaded I1"), 1);
}

TEST_F(LocalAdNetworkTest, FillIsDrawnFromTheSeedSoARunRepeatsItself) {
    // Returns one letter per load, F for filled and - for not. Clearing events first leaves only
    // the last run's events for the check at the end.
    auto outcomes = [this](uint32_t seed) {
        events.clear();
        Make({0.5, 0.0, false, seed});
        std::string pattern;
        for (int i = 0; i < 24; ++i) {
            // A unit of its own for each load ties the outcome to its place: a - at position 3
            // belongs to "load failed I3 204".
            const std::string unit = "I" + std::to_string(i);
            network->LoadInterstitial(unit);
            Frames(1);
            pattern += network->IsInterstitialReady(unit) ? 'F' : '-';
        }
        return pattern;
    };
    const std::string first = outcomes(11);
    EXPECT_EQ(outcomes(11), first);
    // A network that always or never filled would repeat itself too, so both outcomes have to
    // occur.
    EXPECT_NE(first.find('F'), std::string::npos);
    EXPECT_NE(first.find('-'), std::string::npos);
    EXPECT_TRUE(std::find(events.begin(), events.end(),
                          "load failed I" + std::to_string(first.find('-')) + " 204") != events.end());
}

TEST_F(LocalAdNetworkTest, AnInterstitialCoversTheScreenAndClosesAfterItsDelay) {
    Make({1.0, 0.5, false, 1});
    network->LoadInterstitial("I1");
    // 36 frames, past the 30 that the half second of latency takes.
    Seconds(0.6);
    network->ShowInterstitial("I1");
    EXPECT_EQ(network->ShowingFormat(), "interstitial");
    EXPECT_FALSE(network->IsInterstitialReady("I1"));  // the ad is used up
    Frames(1);
    ASSERT_NE(engine.Find("InterstitialAd"), nullptr);
    // The ad is up, but it offers no way out until the close delay has passed.
    EXPECT_EQ(Close(), nullptr);
    Seconds(kInterstitialCloseDelaySeconds);
    TapClose();
    // The tap does not report the closing itself; the event, the removal of the overlay and the
    // free screen are seen in the next frame.
    EXPECT_FALSE(Last("hidden I1"));
    Frames(1);
    EXPECT_TRUE(Last("hidden I1"));
    EXPECT_EQ(network->ShowingFormat(), "none");
    EXPECT_EQ(engine.Find("InterstitialAd"), nullptr);
}

TEST_F(LocalAdNetworkTest, ShowsThatCannotHappenReportAFailedDisplay) {
    // The first case has an ad but is told to fail its display; the second asks for an ad that was
    // never loaded. The codes keep the two apart.
    const struct {
        bool failDisplay;
        bool load;
        std::string event;
    } cases[] = {
        {true, true, "display failed I1 -4205"},
        {false, false, "display failed I1 -24"},
    };
    for (const auto& c : cases) {
        // Without this, the second case could be satisfied by an event left over from the first.
        events.clear();
        Make({1.0, 0.0, c.failDisplay, 1});
        if (c.load) network->LoadInterstitial("I1");
        Frames(1);
        network->ShowInterstitial("I1");
        Frames(1);
        EXPECT_TRUE(Last(c.event)) << c.event;
        EXPECT_EQ(network->ShowingFormat(), "none");
        EXPECT_EQ(engine.Find("InterstitialAd"), nullptr);
    }
}

TEST_F(LocalAdNetworkTest, AShowWhileAnotherAdIsUpFailsAndKeepsItsAd) {
    Make({1.0, 0.0, false, 1});
    network->LoadInterstitial("I1");
    network->LoadRewardedAd("R0");
    Frames(1);
    network->ShowRewardedAd("R0");
    // Asked for in the same call sequence as the rewarded ad, with no frame between: the screen
    // counts as taken from the moment of the first show.
    network->ShowInterstitial("I1");
    Frames(1);
    // Searches the whole list, because the rewarded ad announces its own display as well and the
    // failure need not come last.
    EXPECT_TRUE(std::find(events.begin(), events.end(), "display failed I1 -23") != events.end());
    EXPECT_EQ(network->ShowingFormat(), "rewarded");
    // A refused show does not use the ad up, so it can be shown later without another load.
    EXPECT_TRUE(network->IsInterstitialReady("I1"));
}

TEST_F(LocalAdNetworkTest, ARewardedVideoRewardsOnlyWhenItsCountdownEnds) {
    Make({1.0, 0.0, false, 1});
    network->LoadRewardedAd("R0");
    Frames(1);
    network->ShowRewardedAd("R0");
    Frames(2);
    EXPECT_TRUE(Last("displayed R0"));
    const GameObject* countdown = engine.Find("AdCountdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<Text>()->text, "Reward in 10 s");
    Seconds(kRewardedVideoSeconds - 0.5);
    // About half a second is left and the label still says 1, so the remaining time is rounded up
    // and does not show 0 before the end.
    EXPECT_EQ(countdown->GetComponent<Text>()->text, "Reward in 1 s");
    EXPECT_TRUE(Last("displayed R0"));
    // Passes the end by a tenth of a second. The reward comes while the overlay is still up, and
    // hiding it still takes a tap.
    Seconds(0.6);
    EXPECT_TRUE(Last("reward R0 Hint"));
    TapClose();
    Frames(1);
    EXPECT_TRUE(Last("hidden R0"));
}

TEST_F(LocalAdNetworkTest, ClosingARewardedVideoEarlyForfeitsTheReward) {
    Make({1.0, 0.0, false, 1});
    network->LoadRewardedAd("R0");
    Frames(1);
    network->ShowRewardedAd("R0");
    Seconds(3);
    TapClose();
    // Waits a full video length after closing, so a countdown that kept running would have paid
    // its reward by now.
    Seconds(kRewardedVideoSeconds);
    EXPECT_TRUE(Last("hidden R0"));
    EXPECT_TRUE(std::find(events.begin(), events.end(), "reward R0 Hint") == events.end());
}

TEST_F(LocalAdNetworkTest, TheBannerShowsAtTheBottomOnceLoaded) {
    Make({1.0, 1.0, false, 1});
    network->CreateBanner("B1", BannerPosition::BottomCenter);
    network->ShowBanner("B1");
    // Showing a banner that is still loading puts nothing on the screen yet.
    EXPECT_FALSE(network->IsBannerShown());
    Seconds(1.1);
    EXPECT_TRUE(Last("banner B1"));
    network->ShowBanner("B1");
    network->ShowBanner("B1");
    Frames(1);
    EXPECT_TRUE(network->IsBannerShown());
    size_t strips = 0;
    // Goes through all objects, because a lookup by name would not reveal a second strip from the
    // repeated show.
    for (const GameObject* object : engine.Objects())
        if (object->Name() == "BannerAd") {
            ++strips;
            EXPECT_FLOAT_EQ(object->Transform().WorldPosition().y, kBannerHeight / 2);
        }
    EXPECT_EQ(strips, 1u);
}

TEST_F(LocalAdNetworkTest, AnUnfilledBannerAsksAgain) {
    Make({0.0, 1.0, false, 1});
    network->CreateBanner("B1", BannerPosition::BottomCenter);
    Seconds(20);
    // Nothing is ever filled, so a count of three within 20 seconds can only come from the network
    // asking again by itself.
    EXPECT_GE(network->LoadRequestCount(), 3);
    EXPECT_FALSE(network->IsBannerShown());
}

TEST_F(LocalAdNetworkTest, TheSdkKeyNeverReachesTheLog) {
    const std::string key(86, 'k');
    const std::string malformed = "secret-but-short";
    // Opened before the network is made, so lines written while it is being created are searched
    // and counted too.
    LogCapture log;
    Make({});
    network->SetSdkKey(key);
    network->SetSdkKey(malformed);
    network->SetSdkKey("");
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(key), std::string::npos) << line;
        EXPECT_EQ(line.find(malformed), std::string::npos) << line;
    }
    // Three keys are set but only two lines appear: a well-formed key is accepted in silence.
    EXPECT_EQ(log.Texts().size(), 2u);  // the malformed and the missing key
    EXPECT_TRUE(IsWellFormedSdkKey(key));
    EXPECT_FALSE(IsWellFormedSdkKey(key + "k"));
    // This one has the right length of 86, so it is the underscore that makes it malformed; the
    // key above it fails by being one character too long.
    EXPECT_FALSE(IsWellFormedSdkKey(std::string(85, 'k') + "_"));
}

}  // namespace
}  // namespace pn
