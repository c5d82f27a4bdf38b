// The offline reward: amounts for time away, the stored leaving moment, the switch and
// the claim.
#include <gtest/gtest.h>

#include <string>

#include "economy/OfflineRewardManager.h"
#include "economy/RecordingStore.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/SettingsKeys.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "support/Tap.h"

namespace pn {
namespace {

// Drives the offline reward through a whole engine on a virtual clock, so hours away pass in an
// instant. A pause stores the leaving moment as UTC ticks under END_TIME, the clock jumps, and the
// resume turns the gap into an amount that the view offers until the claim moves it to the wallet.
// Switch, leaving moment and balance all live in the settings store, so a cold start is prepared
// there before the scene loads.
const WallClock::TimePoint kStart = *WallClock::ParseIso8601("2026-12-21T10:00:00Z");

TEST(OfflineRewardAmount, FiveCoinsPerFullHalfHourUpToTwoHundredFifty) {
    struct Case {
        int hour, minute, second, amount;
    };
    // An amount is 5 times the count of full half-hours, capped at 250: 24:59:00 holds 49 of them
    // and gives 245, 25:00:00 holds 50 and reaches the cap. A negative time gives 0.
    const Case cases[] = {{0, 0, 0, 0},    {0, 29, 59, 0}, {0, 30, 0, 5},      {0, 59, 59, 5},
                          {1, 0, 0, 10},   {2, 10, 0, 20}, {24, 59, 0, 245},   {25, 0, 0, 250},
                          {72, 0, 0, 250}, {-5, 0, 0, 0},  {596523, 0, 0, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" +
                     std::to_string(c.second));
        EXPECT_EQ(OfflineRewardManager::CalcAmount(c.hour, c.minute, c.second), c.amount);
        // The overload taking seconds gets the ordinary rows only; the negative row and the
        // 596523-hour one, whose 2,147,482,800 seconds lie just under the int limit, go through
        // the three-part overload alone.
        if (c.hour >= 0 && c.hour < 500000) {
            EXPECT_EQ(OfflineRewardManager::CalcAmount(c.hour * 3600 + c.minute * 60 + c.second), c.amount);
        }
    }
}

class OfflineRewardTest : public ::testing::Test {
protected:
    // Declared before the engine so that it is destroyed after it: the manager still writes
    // END_TIME when it is destroyed.
    test::InstalledRecordingStore store;
    Engine engine{WallClock::Virtual(kStart), 1};
    LogCapture log;

    // A wallet, the view (hidden, with its label and claim button) and the manager.
    void LoadScene() {
        engine.RegisterScene("Away", [this](Engine& e) {
            e.CreateObject("Wallet").AddComponent<TotalCoinObserver>();
            GameObject& viewObject = e.CreateObject("OfflineRewardView");
            GameObject& label = e.CreateObject("Amount", &viewObject);
            GameObject& claim = e.CreateObject("ClaimButton", &viewObject);
            HasRewardView& view = viewObject.AddComponent<HasRewardView>();
            view._rewardAmountText = Ref<Text>(label.AddComponent<Text>());
            view._claimBtn = Ref<Button>(claim.AddComponent<Button>());
            viewObject.SetActive(false);
            _manager = Ref<OfflineRewardManager>(
                e.CreateObject("OfflineRewardManager").AddComponent<OfflineRewardManager>());
            _manager->_hasRewardView = Ref<HasRewardView>(view);
            _view = Ref<HasRewardView>(view);
        });
        engine.LoadSceneNow("Away");
        engine.Step(1.0 / 60);  // start-up, and the resume that follows it
    }
    void SwitchOn() { store->SetInt(SettingsKeys::IS_OFFLINE_COIN_ACTIVE, 1); }
    // The clock jumps only between pause and resume, so SECONDS is the whole absence; a negative
    // value is a clock set back.
    void Away(double seconds) {
        engine.SetPaused(true);
        engine.Clock().Jump(seconds);
        engine.SetPaused(false);
    }
    // "NULL" is the default handed in for a missing key, so the tests read it as nothing stored.
    std::string EndTime() const { return store->GetString(SettingsKeys::END_TIME, "NULL"); }
    bool ViewShown() const { return _view->GetGameObject().ActiveSelf(); }
    std::string ShownAmount() const { return _view->_rewardAmountText->GetText(); }
    void Claim() { testing::Tap(*_view->_claimBtn.Get()); }
    int Coins() const { return TotalCoinObserver::Singleton->Coin.Value(); }

    Ref<OfflineRewardManager> _manager;
    Ref<HasRewardView> _view;
};

TEST_F(OfflineRewardTest, FirstRunHasNoLeavingMomentAndOffersNothing) {
    SwitchOn();
    LoadScene();
    EXPECT_FALSE(ViewShown());
    EXPECT_EQ(EndTime(), "NULL");
}

TEST_F(OfflineRewardTest, WithTheSwitchNeverWrittenPauseAndResumeAreIgnoredButDestructionStores) {
    LoadScene();
    Away(3 * 3600);
    EXPECT_EQ(EndTime(), "NULL");
    EXPECT_FALSE(ViewShown());
    engine.Shutdown();
    EXPECT_EQ(EndTime(), std::to_string(engine.Clock().UtcNowTicks()));
}

TEST_F(OfflineRewardTest, TwoHoursTenMinutesAwayOffersTwentyAndTheClaimPaysThem) {
    store->SetInt(SettingsKeys::TOTAL_COIN, 100);
    SwitchOn();
    LoadScene();
    engine.SetPaused(true);
    // Read between pause and jump: the pause itself must store the leaving moment, since an app in
    // the background may never resume.
    const std::string leaving = EndTime();
    EXPECT_EQ(leaving, std::to_string(engine.Clock().UtcNowTicks()));
    engine.Clock().Jump(2 * 3600 + 10 * 60);
    engine.SetPaused(false);
    ASSERT_TRUE(ViewShown());
    EXPECT_EQ(ShownAmount(), "20");

    Claim();
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(store->GetInt(SettingsKeys::TOTAL_COIN, 0), 120);
    EXPECT_FALSE(ViewShown());
    EXPECT_EQ(EndTime(), leaving);
}

TEST_F(OfflineRewardTest, TheAmountFollowsTheTimeAway) {
    struct Case {
        double seconds;
        const char* shown;  // null: no view
    };
    const Case cases[] = {{29 * 60 + 59, nullptr}, {30 * 60, "5"}, {3 * 86400, "250"}, {-3600, nullptr}};
    SwitchOn();
    LoadScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Away(c.seconds);
        EXPECT_EQ(ViewShown(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(ShownAmount(), c.shown);
        }
        // The rows share one scene, so the claim hides the view again; otherwise the 250 of the
        // third row would still be on screen for the row that sets the clock back.
        Claim();
    }
}

TEST_F(OfflineRewardTest, AShortAbsenceLeavesAnOfferAsItWas) {
    SwitchOn();
    LoadScene();
    Away(3600);
    // Ten minutes are worth 0, and such an absence neither hides the view nor replaces the 10
    // offered for the hour before.
    Away(600);
    ASSERT_TRUE(ViewShown());
    EXPECT_EQ(ShownAmount(), "10");
}

TEST_F(OfflineRewardTest, AColdStartOffersTheRewardForTheStoredLeavingMoment) {
    SwitchOn();
    // A second has 10,000,000 ticks, so this is one hour before the clock's start. It is written
    // before the scene loads because the first step already evaluates it.
    store->SetString(SettingsKeys::END_TIME,
                     std::to_string(WallClock::ToTicks(kStart) - 3600 * 10'000'000LL));
    LoadScene();
    ASSERT_TRUE(ViewShown());
    EXPECT_EQ(ShownAmount(), "10");
}

TEST_F(OfflineRewardTest, WhileAnAdIsShowingPauseAndResumeAreIgnored) {
    SwitchOn();
    LoadScene();
    _manager->IsAdShowing = true;
    Away(7200);
    EXPECT_EQ(EndTime(), "NULL");
    EXPECT_FALSE(ViewShown());
}

TEST_F(OfflineRewardTest, AnUnreadableLeavingMomentIsTreatedAsAbsentWithOneWarning) {
    // The numbers from "0" on are tick counts, but none is a moment the game could have
    // stored: year 1 or before (the last tick of year 1 among them), or too far from now.
    const char* stored[] = {"",  "yesterday", "638712345678901234x", "99999999999999999999", " 1",
                            "0", "-1",        "315359999999999",     "-9223372036854775808"};
    SwitchOn();
    LoadScene();
    for (const char* text : stored) {
        SCOPED_TRACE(text);
        engine.SetPaused(true);
        // The pause has just stored a good moment, so the bad text has to go in after it and
        // before the resume that reads it. With the good moment left in place, the two hours would
        // offer 20.
        store->SetString(SettingsKeys::END_TIME, text);
        engine.Clock().Jump(7200);
        log.Clear();
        engine.SetPaused(false);
        EXPECT_FALSE(ViewShown());
        size_t warnings = 0;
        for (const LogLine& line : log.Lines())
            if (line.level == LogLevel::Warning && line.text.find("END_TIME") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, 1u);
    }
}

}  // namespace
}  // namespace pn
