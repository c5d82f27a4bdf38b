// The coin wallet and its labels: loading, write-through, duplicates and scene reloads.
#include <gtest/gtest.h>

#include <functional>

#include "economy/RecordingStore.h"
#include "economy/TotalCoinObserver.h"
#include "economy/TotalCoinTextSetter.h"
#include "foundation/SettingsKeys.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "support/TempDir.h"

namespace pn {
namespace {

// Runs the coin wallet and its labels in small scenes and follows a balance from the store to the
// screen and back. The wallet loads the stored number into Coin, and a change of Coin is both
// written to the store and shown by the label setters. WalletTest uses the recording store, which
// reveals the order and number of writes, while RunWalletScene opens the real store on a directory
// so that a balance can be followed over two runs. Tests reach the wallet through its Singleton,
// so a scene with a wallet must be loaded first.
constexpr std::string_view kKey = SettingsKeys::TOTAL_COIN;

class WalletTest : public ::testing::Test {
protected:
    // Store first, so it outlives the engine's objects.
    test::InstalledRecordingStore store;
    Engine engine{WallClock::Virtual({}), 1};

    // A scene with one wallet and two coin labels.
    void LoadWalletScene(int wallets = 1) {
        // The count is captured by value because the builder runs again when a test reloads the
        // scene, after this method has returned.
        engine.RegisterScene("Coins", [wallets](Engine& e) {
            for (int i = 0; i < wallets; ++i)
                e.CreateObject("Wallet" + std::to_string(i)).AddComponent<TotalCoinObserver>();
            for (const char* name : {"TopLabel", "ShopLabel"}) {
                GameObject& label = e.CreateObject(name);
                auto& setter = label.AddComponent<TotalCoinTextSetter>();
                setter._totalCoinText = Ref<Text>(label.AddComponent<Text>());
            }
        });
        engine.LoadSceneNow("Coins");
        engine.Step(1.0 / 60);
    }
    std::string LabelText(const char* name) const { return engine.Find(name)->GetComponent<Text>()->text; }
    TotalCoinObserver& Wallet() const { return *TotalCoinObserver::Singleton.Get(); }
};

TEST_F(WalletTest, FreshStoreStartsAtZeroAndLabelsShowIt) {
    LoadWalletScene();
    EXPECT_EQ(Wallet().Coin.Value(), 0);
    EXPECT_EQ(LabelText("TopLabel"), "0");
    EXPECT_EQ(LabelText("ShopLabel"), "0");
}

TEST_F(WalletTest, LoadsTheStoredBalanceAndWritesEveryChangeThrough) {
    store->SetInt(kKey, 1234);
    // Removes the write made on the line above, so that the list holds only what the wallet itself
    // stores.
    store->intWrites.clear();
    LoadWalletScene();
    EXPECT_EQ(Wallet().Coin.Value(), 1234);
    EXPECT_EQ(LabelText("TopLabel"), "1234");
    // The loaded value is written back once, as the subscription receives it at once.
    EXPECT_EQ(store->WritesOf(kKey), (std::vector<int32_t>{1234}));

    // The last value is negative to show that the wallet neither clamps it nor refuses it.
    for (int value : {1250, 1190, -7}) Wallet().Coin.SetValue(value);
    EXPECT_EQ(store->WritesOf(kKey), (std::vector<int32_t>{1234, 1250, 1190, -7}));
    EXPECT_EQ(store->GetInt(kKey, 0), -7);
    EXPECT_EQ(LabelText("TopLabel"), "-7");
    EXPECT_EQ(LabelText("ShopLabel"), "-7");
}

TEST_F(WalletTest, AssigningTheSameValueNeitherStoresNorRelabels) {
    store->SetInt(kKey, 40);
    LoadWalletScene();
    // Changed without the setter knowing, so any notification would overwrite it with "40" and be
    // noticed.
    engine.Find("TopLabel")->GetComponent<Text>()->text = "untouched";
    const size_t writes = store->intWrites.size();
    Wallet().Coin.SetValue(40);
    EXPECT_EQ(store->intWrites.size(), writes);
    EXPECT_EQ(LabelText("TopLabel"), "untouched");
}

TEST_F(WalletTest, SecondWalletInTheSceneRemovesItselfAndTheBalanceLoadsOnce) {
    store->SetInt(kKey, 5);
    store->intWrites.clear();
    LoadWalletScene(2);
    // Wallet0 is created first and keeps the Singleton. Wallet1 is gone after the first frame, and
    // the single write of 5 shows that it never stored the balance a second time.
    EXPECT_EQ(&Wallet().GetGameObject(), engine.Find("Wallet0"));
    EXPECT_EQ(engine.Find("Wallet1"), nullptr);
    EXPECT_EQ(store->WritesOf(kKey), (std::vector<int32_t>{5}));
    Wallet().Coin.SetValue(6);
    EXPECT_EQ(store->WritesOf(kKey), (std::vector<int32_t>{5, 6}));
}

TEST_F(WalletTest, ReloadedSceneRegistersTheNewWalletAndReloadsTheStoredBalance) {
    LoadWalletScene();
    Wallet().Coin.SetValue(30);
    // Held by the engine's life token: a new wallet may well reuse the old one's address.
    const Ref<TotalCoinObserver> first(Wallet());
    engine.LoadSceneNow("Coins");
    engine.Step(1.0 / 60);
    ASSERT_TRUE(TotalCoinObserver::Singleton);
    EXPECT_FALSE(first) << "the first wallet went with its scene";
    EXPECT_EQ(Wallet().Coin.Value(), 30);
    EXPECT_EQ(LabelText("TopLabel"), "30");
    // The old wallet's write-through ended with it: one write per change, from the new one.
    Wallet().Coin.SetValue(31);
    EXPECT_EQ(store->WritesOf(kKey).back(), 31);
    EXPECT_EQ(store->WritesOf(kKey).size(), 4u);  // 0 loaded, 30, 30 reloaded, 31
}

TEST_F(WalletTest, LabelWithoutAWalletKeepsItsTextAndSaysWhy) {
    LogCapture log;
    engine.RegisterScene("NoWallet", [](Engine& e) {
        GameObject& label = e.CreateObject("Label");
        auto& setter = label.AddComponent<TotalCoinTextSetter>();
        setter._totalCoinText = Ref<Text>(label.AddComponent<Text>());
        // A text that no balance could produce, so a setter that showed 0 for a missing wallet
        // would be caught.
        setter._totalCoinText->text = "--";
    });
    engine.LoadSceneNow("NoWallet");
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.Find("Label")->GetComponent<Text>()->text, "--");
    EXPECT_TRUE(log.Contains("TotalCoinTextSetter: no TotalCoinObserver in the scene"));
}

// One run of the app on the data directory DIR: a wallet and a label on the real store,
// ACT on the wallet, then the engine and the store close as at exit.
void RunWalletScene(const std::filesystem::path& dir,
                    const std::function<void(TotalCoinObserver&, Text&)>& act) {
    SettingsStore::Install(OpenSettingsStore(dir));
    {
        // The inner block destroys the engine, and the wallet with it, before the store is
        // uninstalled. The references passed to the callback are valid only during that call.
        Engine engine{WallClock::Virtual({}), 1};
        engine.RegisterScene("Coins", [](Engine& e) {
            e.CreateObject("Wallet").AddComponent<TotalCoinObserver>();
            GameObject& label = e.CreateObject("Label");
            label.AddComponent<TotalCoinTextSetter>()._totalCoinText = Ref<Text>(label.AddComponent<Text>());
        });
        engine.LoadSceneNow("Coins");
        engine.Step(1.0 / 60);
        act(*TotalCoinObserver::Singleton.Get(), *engine.Find("Label")->GetComponent<Text>());
    }
    SettingsStore::Uninstall();
}

TEST(WalletRestart, AnAssignedBalanceIsShownAndComesBackAfterARestart) {
    pn::testing::TempDir dir;
    RunWalletScene(dir.Path(), [](TotalCoinObserver& wallet, Text& label) {
        EXPECT_EQ(label.text, "0");
        wallet.Coin.SetValue(1234);
        // No frame passes between the assignment and this check, so the label must change within
        // SetValue.
        EXPECT_EQ(label.text, "1234");
    });
    // A new engine and a newly opened store share only the directory with the first run, so 1234
    // must have come from what was saved there.
    RunWalletScene(dir.Path(), [](TotalCoinObserver& wallet, Text& label) {
        EXPECT_EQ(wallet.Coin.Value(), 1234);
        EXPECT_EQ(label.text, "1234");
    });
}

}  // namespace
}  // namespace pn
