// The room: open-button threshold, buy-button state, badge, purchase, the counting coin
// label, the level-ranged decorations, and stored values edited to extremes.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "economy/RecordingStore.h"
#include "economy/RoomManager.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/SettingsKeys.h"
#include "foundation/StoredCounters.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "services/RemoteConfigDataStoreProbe.h"
#include "services/ServiceRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

// Plays the room against a wallet, a config store and an event system in a scene built in code:
// three items for sale, two decorations tied to level ranges, and the panel with its buttons and
// labels. Load writes level, balance and progress to the settings first and then loads the scene,
// because the room takes its state from them on start. After that a test clicks buttons or sets
// the balance, steps frames where time matters, and reads the results back from the widgets, the
// settings and the logs. RoomVisibleSet and RoomManagerCreation run without the fixture.
constexpr double kFrame = 1.0 / 64;  // exact in binary, so frame times add up without drift
constexpr int kItemCount = 3;
// Item 3 has two markers (the last one counts) and another child in between.
constexpr Vec2 kItem3Marker{640, 900};
constexpr Vec2 kItem2Center{300, 500};

// The single state must be called "Normal", the name PulseHeld looks for. Its X scale goes from 1
// to 1.1 and back within a second.
std::shared_ptr<const AnimatorController> PulseController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState normal;
    normal.name = "Normal";
    normal.motion.tracks.push_back({"", AnimatedProperty::ScaleX, {{{0, 1}, {0.5f, 1.1f}, {1, 1}}}});
    controller->states.push_back(normal);
    return controller;
}

GameObject& Child(Engine& e, const std::string& name, GameObject* parent, Vec2 at) {
    GameObject& object = e.CreateObject(name, parent);
    object.Transform().Place({0, 0}, {0, 0}, {100, 100});
    // AT is a world position, not an offset from the parent, so it is set after Place, which would
    // otherwise decide where the object ends up.
    object.Transform().SetWorldPosition(at);
    return object;
}

class RoomManagerTest : public ::testing::Test {
protected:
    QuietLog quiet;
    RoomManagerTest() {
        engine.RegisterScene("Room", [this](Engine& e) { BuildRoom(e); });
    }
    // Ends the scene while every member is still alive. Members go in reverse order, so without
    // this the event system would be gone before the engine and its objects.
    ~RoomManagerTest() override { engine.Shutdown(); }

    // Runs on each load of the scene. The manager is added early and its references are filled in
    // afterwards, all before the first frame that Load steps.
    void BuildRoom(Engine& e) {
        e.CreateObject("Config").AddComponent<RemoteConfigDataStore>();
        e.CreateObject("Wallet").AddComponent<TotalCoinObserver>();
        GameObject& canvas = e.CreateObject("Canvas");
        canvas.Transform().Stretch();
        RoomManager& made = Child(e, "RoomManager", &canvas, {0, 0}).AddComponent<RoomManager>();
        GameObject& open = Child(e, "RoomOpenButton", &canvas, {900, 300});
        open.SetActive(false);  // until the threshold is met
        made._roomOpenBtn = Ref<Button>(open.AddComponent<Button>());
        // The room starts open here, so purchases play out as on screen.
        GameObject& panel = Child(e, "RoomPanel", &canvas, {540, 960});
        GameObject& items = Child(e, "RoomItems", &canvas, {540, 960});
        made._roomPanel = Ref<GameObject>(panel);
        made._roomItemsPanel = Ref<GameObject>(items);
        made._roomCloseBtn =
            Ref<Button>(Child(e, "RoomCloseButton", &panel, {100, 1800}).AddComponent<Button>());
        GameObject& buy = Child(e, "BuyButton", &panel, {540, 200});
        made._buyBtn = Ref<Button>(buy.AddComponent<Button>());
        Animator& pulse = buy.AddComponent<Animator>();
        pulse.SetController(PulseController());
        made._buyBtnAnim = Ref<Animator>(pulse);
        made._needCoinText = Ref<Text>(Child(e, "Price", &buy, {540, 200}).AddComponent<Text>());
        made._buyItemPicture = Ref<Image>(Child(e, "BuyItem", &buy, {400, 200}).AddComponent<Image>());
        made._roomTotalCoin = Ref<Text>(Child(e, "RoomCoins", &panel, {900, 1800}).AddComponent<Text>());
        made._badge = Ref<GameObject>(Child(e, "Badge", &canvas, {950, 350}));
        made._newItemEff =
            Ref<ParticleSystem>(Child(e, "Burst", &items, {0, 0}).AddComponent<ParticleSystem>());

        GameObject& item1 = Child(e, "Rug", &items, {540, 400});
        Child(e, "CrackerPos", &item1, {540, 420});
        GameObject& item2 = Child(e, "Plant", &items, kItem2Center);  // no marker
        GameObject& item3 = Child(e, "Lamp", &items, {700, 800});
        Child(e, "CrackerPos", &item3, {10, 10});
        Child(e, "Shade", &item3, {20, 20});
        Child(e, "CrackerPos", &item3, kItem3Marker);
        int piece = 0;
        // The order of _roomItems is the order of purchase: at room level 1 the entry with index 1
        // is next. The widths 11, 12 and 13 make the pictures differ, so a test can tell which
        // item the buy button shows.
        for (GameObject* item : {&item1, &item2, &item3}) {
            ++piece;
            Image& image = item->AddComponent<Image>();
            image.sprite = Picture::FromSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                                std::to_string(10 + piece) + "\" height=\"10\"/>",
                                            "item " + std::to_string(piece));
            made._roomItems.push_back(Ref<Image>(image));
        }

        GameObject& bulb = Child(e, "BareBulb", &items, {700, 1500});
        GameObject& shelfBooks = Child(e, "ShelfBooks", &items, {200, 1000});
        // Both ends of a range count and -1 means no upper end: the bulb shows at levels 0 to 2,
        // the books from 2 on.
        made._visibles = {{0, 2, Ref<GameObject>(bulb)}, {2, -1, Ref<GameObject>(shelfBooks)}};
    }

    // Can be called repeatedly in one test. Each call replaces the scene, so ROOM is fetched anew
    // here, and anything else a test took from the earlier scene must be fetched again too.
    void Load(int roomLevel, int balance, int cleared = 0) {
        store->SetInt(SettingsKeys::ROOM_LEVEL, roomLevel);
        store->SetInt(SettingsKeys::TOTAL_COIN, balance);
        store->SetInt(SettingsKeys::CLEARED_LEVEL, cleared);
        engine.LoadSceneNow("Room");
        engine.Step(kFrame);
        room = engine.Find("RoomManager")->GetComponent<RoomManager>();
        ASSERT_NE(room, nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    // Hands the click straight to the button, with no search for what lies under the pointer, so
    // positions and overlapping objects don't matter.
    void Click(const Ref<Button>& button) {
        PointerEventData event(events);
        button->OnPointerClick(event);
    }
    // Looked up on each call, since a reload brings a new wallet.
    TotalCoinObserver& Wallet() { return *TotalCoinObserver::Singleton.Get(); }
    std::string Price() const { return room->_needCoinText->GetText(); }
    std::string RoomCoins() const { return room->_roomTotalCoin->GetText(); }
    bool BuyLive() const { return room->_buyBtn->IsInteractable(); }
    bool Badge() const { return room->_badge->ActiveSelf(); }
    int ItemsShown() const {
        int shown = 0;
        for (const Ref<Image>& item : room->_roomItems) shown += item->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    // The buy button's pulse: running, or held at the start of "Normal".
    bool PulseHeld() const {
        const Animator& pulse = *room->_buyBtnAnim.Get();
        const AnimatorStateInfo info = pulse.GetCurrentAnimatorStateInfo(0);
        return pulse.speed == 0 && info.IsName("Normal") && info.normalizedTime == 0;
    }

    test::InstalledRecordingStore store;
    Engine engine{WallClock::Virtual({}), 7};
    EventSystem events{engine};
    RoomManager* room = nullptr;
};

struct StartCase {
    const char* name;
    int storedRoomLevel;
    int balance;
    const char* price;
    bool buyLive;
    bool badge;
    int itemsShown;
};

TEST_F(RoomManagerTest, StartShowsBoughtItemsPriceButtonAndBadge) {
    // The price is 100 times the next item's number, from a level held within 0 to 3: level 2 asks
    // 300, -7 counts as 0 and asks 100, 99 counts as 3 and asks 400. Button and badge go live
    // together, when the balance covers the price and an item is left, so the full room stays dead
    // even at 1,000,000 coins.
    const StartCase cases[] = {
        {"bare room, 99 coins", 0, 99, "100", false, false, 0},
        {"bare room, exactly the price", 0, 100, "100", true, true, 0},
        {"two bought, 350 coins", 2, 350, "300", true, true, 2},
        {"two bought, 299 coins", 2, 299, "300", false, false, 2},
        {"all bought, rich", kItemCount, 1'000'000, "400", false, false, kItemCount},
        {"stored below 0 reads bare", -7, 150, "100", true, true, 0},
        {"stored past the items reads full", 99, 1'000'000, "400", false, false, kItemCount},
        {"stored at the int limit reads full", std::numeric_limits<int>::max(), 1000, "400", false, false,
         kItemCount},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.storedRoomLevel, c.balance);
        EXPECT_EQ(Price(), c.price);
        EXPECT_EQ(BuyLive(), c.buyLive);
        EXPECT_EQ(PulseHeld(), !c.buyLive);
        EXPECT_EQ(Badge(), c.badge);
        EXPECT_EQ(ItemsShown(), c.itemsShown);
        EXPECT_EQ(RoomCoins(), std::to_string(c.balance));
        EXPECT_EQ(RoomLevel::Value(), c.storedRoomLevel);  // reading never rewrites it
    }
}

TEST_F(RoomManagerTest, RisingBalanceWakesTheButtonAndCountsOverOneSecond) {
    Load(0, 99);
    const double start = engine.Time().time;
    Wallet().Coin.SetValue(109);
    EXPECT_TRUE(Badge());
    EXPECT_TRUE(BuyLive());
    EXPECT_EQ(room->_buyBtnAnim->speed, 1);
    int last = 99;
    double reached = -1;
    // One second is 64 frames; the loop allows 80 and stops at the first frame that shows 109. If
    // none does, REACHED stays -1 and fails the lower bound below.
    for (int i = 0; i < 80 && reached < 0; ++i) {
        Frames(1);
        const int shown = std::stoi(RoomCoins());
        EXPECT_GE(shown, last);
        last = shown;
        if (shown == 109) reached = engine.Time().time - start;
    }
    EXPECT_GE(reached, 1.0);
    EXPECT_LT(reached, 1.0 + 2 * kFrame);
    Frames(10);
    EXPECT_EQ(RoomCoins(), "109");
}

TEST_F(RoomManagerTest, BuyingTheThirdItemShowsItAndCountsTheLabelDown) {
    Load(2, 350);
    // Subscribing delivers the current value at once, so this first becomes 2; a 3 can only come
    // from the balance change in the purchase. A room that paid first and stored the level
    // afterwards would leave it at 2.
    int levelSeenByBalanceChange = -1;
    Subscription seen =
        Wallet().Coin.Subscribe([&](const int32_t&) { levelSeenByBalanceChange = RoomLevel::Value(); });
    Audio::ResetLog();
    Click(room->_buyBtn);
    EXPECT_EQ(Audio::PlayedEffects(), std::vector<std::string>{"purchase"});

    EXPECT_EQ(RoomLevel::Value(), 3);
    EXPECT_EQ(levelSeenByBalanceChange, 3);  // stored before the balance moved
    EXPECT_EQ(store->WritesOf(SettingsKeys::ROOM_LEVEL).back(), 3);
    EXPECT_EQ(Wallet().Coin.Value(), 50);
    EXPECT_EQ(ItemsShown(), 3);
    EXPECT_EQ(room->_newItemEff->GetGameObject().Transform().WorldPosition(), kItem3Marker);
    EXPECT_TRUE(room->_newItemEff->IsPlaying());
    EXPECT_EQ(Price(), "400");
    EXPECT_FALSE(BuyLive());
    EXPECT_TRUE(PulseHeld());
    EXPECT_FALSE(Badge());
    // The bulb goes with level 3; the shelf's books stay.
    EXPECT_FALSE(engine.Find("BareBulb"));
    EXPECT_TRUE(engine.Find("ShelfBooks"));

    // Frame 32 is half a second in, so the label must be strictly between 350 and 50; frame 72 is
    // past the full second.
    Frames(32);
    const int halfway = std::stoi(RoomCoins());
    EXPECT_LT(halfway, 350);
    EXPECT_GT(halfway, 50);
    Frames(40);
    EXPECT_EQ(RoomCoins(), "50");
}

TEST_F(RoomManagerTest, TheBuyButtonShowsTheItemItBuysAndAPlainFaceWhenItCannot) {
    Load(1, 150);
    Button& buy = *room->_buyBtn.Get();
    // The scene's buy button has no graphic of its own, so the faces are added here. The heights 3
    // and 4 make the two pictures differ.
    Image& face = buy.GetGameObject().AddComponent<Image>();
    const PictureRef green =
        Picture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="3"/>)");
    const PictureRef grey =
        Picture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"/>)");
    face.sprite = green;
    buy.targetGraphic = Ref<Graphic>(face);
    buy.disabledFace = grey;
    Frames(1);

    const Image& shown = *room->_buyItemPicture.Get();
    EXPECT_EQ(shown.sprite, room->_roomItems[1]->sprite) << "the second item is next";
    EXPECT_FALSE(BuyLive());      // 150 < 200
    Wallet().Coin.SetValue(160);  // still short: the look is refreshed, not the state
    Frames(1);
    EXPECT_EQ(face.sprite, grey);

    // 900 pays for items two and three, 200 and 300. The 400 left would cover the price shown
    // after that, yet the button goes plain because no item is left.
    Wallet().Coin.SetValue(900);
    Frames(1);
    EXPECT_TRUE(BuyLive());
    EXPECT_EQ(face.sprite, green);
    Click(room->_buyBtn);
    EXPECT_EQ(shown.sprite, room->_roomItems[2]->sprite);
    Click(room->_buyBtn);
    EXPECT_FALSE(shown.GetGameObject().ActiveSelf()) << "nothing left to buy";
    EXPECT_EQ(face.sprite, grey);
}

TEST_F(RoomManagerTest, ItemWithoutMarkerBurstsAtItsOwnPlace) {
    // 200 coins are exactly the price of item two, which has no CrackerPos child, so the burst
    // falls back to the item's own position.
    Load(1, 200);
    Click(room->_buyBtn);
    EXPECT_EQ(RoomLevel::Value(), 2);
    EXPECT_EQ(room->_newItemEff->GetGameObject().Transform().WorldPosition(), kItem2Center);
}

TEST_F(RoomManagerTest, PurchaseIsRefusedWhenUnaffordableOrEverythingIsBought) {
    struct Case {
        const char* name;
        int roomLevel;
        int balance;
    };
    for (const Case& c : {Case{"short of the price", 1, 199}, Case{"every item bought", kItemCount, 100'000},
                          Case{"stored past the items", 50, 100'000}}) {
        SCOPED_TRACE(c.name);
        Load(c.roomLevel, c.balance);
        // Load's own settings and the wallet's write-back of its balance are recorded too;
        // clearing them leaves only what the clicks write.
        store->intWrites.clear();
        Audio::ResetLog();
        Click(room->_buyBtn);  // a live click on a dead button: the purchase checks again
        // Forced live so that the click reaches the purchase, which has to refuse by itself: 199
        // is one coin short of 200, and levels 3 and 50 leave no item to sell.
        room->_buyBtn->SetInteractable(true);
        Click(room->_buyBtn);
        EXPECT_EQ(RoomLevel::Value(), c.roomLevel);
        EXPECT_EQ(Wallet().Coin.Value(), c.balance);
        EXPECT_TRUE(store->intWrites.empty());
        EXPECT_EQ(Audio::PlayedEffects(), std::vector<std::string>{})
            << "no purchase sound for a refused buy";
    }
}

TEST_F(RoomManagerTest, BalanceNearTheIntLimitBuysWithoutWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // -3 counts as an empty room, so the first purchase costs 100 and stores 1, not -2.
    Load(-3, kMax);
    Click(room->_buyBtn);
    EXPECT_EQ(RoomLevel::Value(), 1);
    EXPECT_EQ(Wallet().Coin.Value(), kMax - 100);
    Frames(70);
    EXPECT_EQ(RoomCoins(), std::to_string(kMax - 100));
    Wallet().Coin.SetValue(kMax);
    Frames(70);
    EXPECT_EQ(RoomCoins(), std::to_string(kMax));
    // One hundred times either extreme does not fit in an int, so the price stops at the limit
    // instead.
    EXPECT_EQ(RoomManager::CalcNeedCoin(kMax), kMax);
    EXPECT_EQ(RoomManager::CalcNeedCoin(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
}

TEST_F(RoomManagerTest, QuickChangesCountSideBySideAndTheLastStartedFinishesLast) {
    Load(0, 0);
    Wallet().Coin.SetValue(100);
    Frames(19);  // about 0.3 s
    // The second count starts at frame 19, while the first is running. At frame 69 the first has
    // passed its 64 frames and the second has had 50, so a value strictly between 100 and 300
    // comes from the second; 30 more frames bring it to 80 and past its end.
    Wallet().Coin.SetValue(300);
    Frames(50);  // the first routine has ended; the second still runs
    const int shown = std::stoi(RoomCoins());
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 300);
    Frames(30);
    EXPECT_EQ(RoomCoins(), "300");
}

TEST_F(RoomManagerTest, OpenAndCloseButtonsShowAndHideBothLayers) {
    Load(0, 0, 10);
    Click(room->_roomCloseBtn);
    EXPECT_FALSE(room->IsOpen());
    room->ShowOpenBtnIfneed();
    Click(room->_roomOpenBtn);
    EXPECT_TRUE(room->_roomPanel->ActiveSelf());
    EXPECT_TRUE(room->_roomItemsPanel->ActiveSelf());
    EXPECT_TRUE(room->IsOpen());
    Click(room->_roomCloseBtn);
    EXPECT_FALSE(room->_roomPanel->ActiveSelf());
    EXPECT_FALSE(room->_roomItemsPanel->ActiveSelf());
}

TEST(RoomVisibleSet, VisibleWithinItsRangeOfLevels) {
    struct Case {
        int start, end, level;
        bool visible;
    };
    const Case cases[] = {
        {2, -1, 0, false}, {2, -1, 1, false}, {2, -1, 2, true}, {2, -1, 50, true}, {2, 4, 1, false},
        {2, 4, 2, true},   {2, 4, 3, true},   {2, 4, 4, true},  {2, 4, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end) + " at " +
                     std::to_string(c.level));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((RoomManager::VisibleSet{c.start, c.end, {}}).IsVisibleAt(c.level), c.visible);
    }
}

TEST_F(RoomManagerTest, OpenButtonAppearsOnceTheLevelToPlayReachesTheThreshold) {
    struct Case {
        int cleared;
        float first;
        bool shown;
        const char* firstText;
    };
    // The level to play is one past the cleared one and must reach the threshold: 9 cleared gives
    // 10, short of 11, and 10 cleared gives 11, which is enough. 12 falls short of 12.5, so the
    // fraction counts. With the int maximum cleared, the step to the next level must not wrap to a
    // negative number.
    const Case cases[] = {{9, 11, false, "11"},
                          {10, 11, true, "11"},
                          {11, 12, true, "12"},
                          {11, 12.5f, false, "12.5"},
                          {std::numeric_limits<int>::max(), 11, true, "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        Load(0, 0, c.cleared);
        RemoteConfigDataStore::Instance()->RoomBtnFirstShow.Value = c.first;
        // Opened after Load so that only the lines of this one call are captured; they are
        // compared as a whole, order included.
        LogCapture log;
        room->ShowOpenBtnIfneed();
        EXPECT_EQ(room->_roomOpenBtn->GetGameObject().ActiveSelf(), c.shown);
        std::vector<std::string> expected = {"ShowOpenBtnIfneed", "cleared: " + std::to_string(c.cleared),
                                             std::string("roomfirst: ") + c.firstText};
        if (c.shown) expected.push_back("ShowOpenBtnIfneed: True");
        EXPECT_EQ(log.Texts(), expected);
    }
}

TEST_F(RoomManagerTest, FetchedValuesReachTheButtonAFewFramesLater) {
    Load(0, 0, 4);
    ASSERT_FALSE(room->_roomOpenBtn->GetGameObject().ActiveSelf());
    RemoteConfigDataStore& config = *RemoteConfigDataStore::Instance();
    // 4 cleared makes 5 the level to play, which meets this threshold exactly. The announcement
    // doesn't move the button at once: it is still hidden after 2 frames, 0.03125 s, and shown
    // after 4, 0.0625 s.
    config.RoomBtnFirstShow.Value = 5;
    RemoteConfigDataStoreProbe::Fetched(config);
    EXPECT_FALSE(room->_roomOpenBtn->GetGameObject().ActiveSelf());
    Frames(2);  // 0.03 s
    EXPECT_FALSE(room->_roomOpenBtn->GetGameObject().ActiveSelf());
    Frames(2);  // 0.06 s
    EXPECT_TRUE(room->_roomOpenBtn->GetGameObject().ActiveSelf());
}

TEST(RoomManagerCreation, AlreadyFetchedValuesSetTheButtonAtOnce) {
    const QuietLog quiet;
    testing::TempDir dir;
    std::ofstream(dir.Path() / "remote.json") << R"({"RoomBtnFirstShow": 3})";
    testing::ServiceRun run(dir.Path(), "file://" + (dir.Path() / "remote.json").string());
    const RemoteConfigDataStore& config = run.AddStore();
    // The fetch has to finish before the room exists; only then does the creation step find the
    // values ready and set the button without waiting for an announcement.
    run.Run(1.0);
    ASSERT_TRUE(config.IsAlreadyFetched());
    ClearedStageLevel::SetValue(2);

    // Created inactive so its references are set before its creation step runs.
    GameObject& holder = run.engine.CreateObject("Holder");
    holder.SetActive(false);
    Button& open = run.engine.CreateObject("RoomOpenButton", &holder).AddComponent<Button>();
    // Switched off on its own, so that activating the holder does not set this flag and the room
    // has to. 2 cleared makes 3 the level to play, equal to the fetched threshold.
    open.GetGameObject().SetActive(false);
    RoomManager& room = run.engine.CreateObject("RoomManager", &holder).AddComponent<RoomManager>();
    room._roomOpenBtn = Ref<Button>(open);
    LogCapture log;
    holder.SetActive(true);
    EXPECT_TRUE(open.GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("roomfirst: 3"));
}

}  // namespace
}  // namespace pn
