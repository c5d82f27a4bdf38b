// Room decoration: open-button threshold, buy-button state, badge, purchase and the room's
// counting coin label.
#include "economy/RoomManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "economy/TotalCoinObserver.h"
#include "foundation/GameSound.h"
#include "foundation/StoredCounters.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// Paints the room screen from two stored numbers, the count of items bought and the coin balance.
// Start draws everything once and then subscribes to the wallet; from there each balance change
// runs OnBalanceChanged, which refreshes the badge and buy button and starts the counting label.
// Buy raises the stored level and then lowers the wallet, so that same handler repaints the button
// and badge, and Buy itself only has to reveal the new item. The open button follows a separate
// path that Awake starts once the remote values are fetched.
constexpr double kShowOpenBtnDelaySeconds = 0.05;
constexpr const char* kBuyBtnState = "Normal";

// A float as the engine prints one by default: the shortest text that reads back the same,
// so 11 prints as "11" and 12.5 as "12.5".
std::string FloatText(float value) {
    // The shortest form of a float takes well under 32 characters, so the conversion cannot run
    // out of room. It writes no terminating zero, hence the string built from the two pointers.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Without a wallet the balance reads as 0, below the first price of 100, so nothing can be bought.
int32_t Balance() {
    if (const TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get()) return wallet->Coin.Value();
    return 0;
}

// The price of the item bought as room level LEVEL (the first is level 1), in 64 bits so no
// level can wrap it.
int64_t PriceAt(int64_t level) {
    return level * RoomManager::ITEM_PRICE_STEP;
}

}  // namespace

void RoomManager::VisibleSet::SetVisibleFromLevel(int level) const {
    if (GameObject* item = Item.Get()) item->SetActive(IsVisibleAt(level));
}

// Awake schedules the method by this name, so the two strings must stay equal.
RoomManager::RoomManager() {
    RegisterMethod("ShowOpenBtnIfneed", &RoomManager::ShowOpenBtnIfneed);
}

// The price saturates from level 21474837 on: 2147483700 is past the limit and becomes 2147483647.
int32_t RoomManager::CalcNeedCoin(int nextLevel) {
    return static_cast<int32_t>(std::clamp<int64_t>(PriceAt(nextLevel), std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t RoomManager::BoughtCount() const {
    return std::clamp(RoomLevel::Value(), 0, ItemCount());
}

// The items panel need not be asked, because SetRoomOpen switches both together. Without a room
// panel the room counts as closed.
bool RoomManager::IsOpen() const {
    const GameObject* panel = _roomPanel.Get();
    return panel && panel->ActiveSelf();
}

void RoomManager::ShowOpenBtnIfneed() {
    Log::Info("ShowOpenBtnIfneed");
    Button* open = _roomOpenBtn.Get();
    // Hidden first, so that each early return below leaves the button hidden.
    if (open) open->GetGameObject().SetActive(false);
    const int32_t cleared = ClearedStageLevel::Value();
    Log::Info("cleared: " + std::to_string(cleared));
    RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
    if (!config) return;
    // With a threshold of 11, 10 cleared stages give 11 and the button shows; 9 give 10 and it
    // stays hidden.
    const float first = config->RoomBtnFirstShow.Value;
    Log::Info("roomfirst: " + FloatText(first));
    // The level about to be played, as a float like the threshold (no int overflow at the limit).
    if (first > static_cast<float>(cleared) + 1.0f) return;
    Log::Info("ShowOpenBtnIfneed: True");
    if (open) open->GetGameObject().SetActive(true);
}

void RoomManager::Awake() {
    RemoteConfigDataStore* config = RemoteConfigDataStore::Instance();
    if (!config) return;
    if (config->IsAlreadyFetched()) {
        ShowOpenBtnIfneed();
        return;
    }
    // The values are not there yet, so the decision waits for the fetch and then a further 0.05 s.
    config->OnFetched()
        .Subscribe(
            Bind(this, [](RoomManager& room) { room.Invoke("ShowOpenBtnIfneed", kShowOpenBtnDelaySeconds); }))
        .AddTo(GetGameObject());
}

void RoomManager::Start() {
    const int32_t stored = RoomLevel::Value();
    if (stored != BoughtCount())
        Log::Warning("RoomManager: the stored room level " + std::to_string(stored) + " is outside 0.." +
                     std::to_string(ItemCount()) + "; showing " + std::to_string(BoughtCount()) + " items");

    if (Text* label = _roomTotalCoin.Get()) label->SetText(std::to_string(Balance()));
    // In a full room this is one past the last item, which SetBuyBtnState takes as nothing left to
    // buy.
    SetBuyBtnState(BoughtCount() + 1);
    SetBadge(Balance());

    GameObject& owner = GetGameObject();
    if (TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get()) {
        // The current value arrives on subscribing and only fills the first half of a pair, so no
        // count runs at start-up. That is why the label, button and badge are set directly above.
        wallet->Coin.AsObservable()
            .Pairwise()
            .Subscribe(Bind(this,
                            [](RoomManager& room, const std::pair<int32_t, int32_t>& pair) {
                                room.OnBalanceChanged(pair.first, pair.second);
                            }))
            .AddTo(owner);
    } else {
        Log::Warning("RoomManager: no TotalCoinObserver in the scene");
    }
    const auto onClick = [&](const Ref<Button>& button, void (RoomManager::*action)()) {
        if (Button* b = button.Get()) b->OnClick().Subscribe(Bind(this, action)).AddTo(owner);
    };
    onClick(_roomOpenBtn, &RoomManager::OpenRoom);
    onClick(_roomCloseBtn, &RoomManager::CloseRoom);
    onClick(_buyBtn, &RoomManager::Buy);

    const int32_t bought = BoughtCount();
    for (size_t i = 0; i < _roomItems.size(); ++i)
        if (Image* item = _roomItems[i].Get())
            item->GetGameObject().SetActive(static_cast<int32_t>(i) < bought);
    for (const VisibleSet& visible : _visibles) visible.SetVisibleFromLevel(bought);
}

void RoomManager::SetBuyBtnState(int nextLevel) {
    const int32_t need = CalcNeedCoin(nextLevel);
    if (Text* label = _needCoinText.Get()) label->SetText(std::to_string(need));
    if (Image* shown = _buyItemPicture.Get()) {
        // Levels start at 1 and elements at 0. With 5 items all bought, nextLevel is 6 and there
        // is no picture; an empty slot ends the same way.
        const Image* next = nextLevel >= 1 && nextLevel <= ItemCount()
                                ? _roomItems[static_cast<size_t>(nextLevel - 1)].Get()
                                : nullptr;
        shown->SetSprite(next ? next->sprite : nullptr);
        shown->GetGameObject().SetActive(next != nullptr);
    }
    // Both tests are needed: in a full room the balance may still cover the price of an item that
    // does not exist.
    const bool possible = Balance() >= need && ItemCount() >= nextLevel;
    if (Button* buy = _buyBtn.Get()) buy->SetInteractable(possible);
    Animator* animator = _buyBtnAnim.Get();
    if (!animator) return;
    if (possible) {
        // Undoes the freeze of the other branch, which would otherwise outlast the return of
        // enough coins.
        animator->speed = 1;
    } else {
        // Held at the start of its state, so a dead button does not beckon.
        animator->Play(kBuyBtnState, 0, 0);
        animator->speed = 0;
    }
}

// Applies the same two conditions as Buy: with 2 items bought the badge lights at 300 coins, not
// at 299.
void RoomManager::SetBadge(int32_t balance) {
    const int32_t bought = BoughtCount();
    if (GameObject* badge = _badge.Get())
        badge->SetActive(balance >= PriceAt(int64_t{bought} + 1) && bought < ItemCount());
}

// Checks price and item count itself instead of relying on the button's state. With 2 items bought
// and 350 coins, level 3 is stored and the wallet drops to 50; the handler then compares 50 with
// the next price, 400, and disables the button. In the reverse order it would still offer item 3.
void RoomManager::Buy() {
    const int32_t bought = BoughtCount();
    const int64_t price = PriceAt(int64_t{bought} + 1);
    const int32_t balance = Balance();
    if (balance < price) return;
    if (bought >= ItemCount()) return;
    // Stored first: the balance handler that the next line runs already sees the new level.
    RoomLevel::SetValue(bought + 1);
    if (TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get())
        wallet->Coin.SetValue(static_cast<int32_t>(balance - price));
    ActivateNewRoomItem(bought + 1);
    GameSound::Play(Sfx::Purchase);
}

// LEVEL picks the item to reveal, but the decorations follow the stored level, so the purchase
// must be stored before this call.
void RoomManager::ActivateNewRoomItem(int level) {
    if (level < 1 || level > ItemCount()) return;
    Image* item = _roomItems[static_cast<size_t>(level - 1)].Get();
    if (item) item->GetGameObject().SetActive(true);
    // Comes before the return below, so decorations change even when the item or the effect is
    // absent.
    for (const VisibleSet& visible : _visibles) visible.SetVisibleFromLevel(BoughtCount());
    ParticleSystem* effect = _newItemEff.Get();
    if (!item || !effect) return;
    GameObject& itemObject = item->GetGameObject();
    const GameObject* marker = nullptr;
    for (const GameObject* child : itemObject.Children())
        if (child->Name() == CRACKER_POS_NAME) marker = child;
    // Moved before it plays, so the burst starts at the new item; an item without a marker uses
    // its own position.
    effect->GetGameObject().Transform().SetWorldPosition(marker ? marker->Transform().WorldPosition()
                                                                : itemObject.Transform().WorldPosition());
    effect->Play();
}

// The badge takes CUR while the button rereads the wallet, so the wallet must already hold the new
// value here.
void RoomManager::OnBalanceChanged(int32_t prev, int32_t cur) {
    SetBadge(cur);
    SetBuyBtnState(BoughtCount() + 1);
    StartCoroutine(AnimateCoinCount(prev, cur, COIN_COUNT_SECONDS));
}

void RoomManager::OpenRoom() {
    SetRoomOpen(true);
}

void RoomManager::CloseRoom() {
    SetRoomOpen(false);
}

void RoomManager::SetRoomOpen(bool open) {
    if (GameObject* panel = _roomPanel.Get()) panel->SetActive(open);
    if (GameObject* items = _roomItemsPanel.Get()) items->SetActive(open);
}

// Going from 100 to 350, the label reads 225 after half the duration. The time is tested before
// each wait, so the pass that crosses the end still runs, with t held at 1, and writes exactly
// 350. A duration of 0 writes nothing.
Routine RoomManager::AnimateCoinCount(int32_t prev, int32_t next, float duration) {
    const double startTime = GetEngine().Time().time;
    while (GetEngine().Time().time - startTime < duration) {
        co_await NextFrame();
        const double t = std::clamp((GetEngine().Time().time - startTime) / duration, 0.0, 1.0);
        // Double precision and the exact end value: a balance near the int limit neither
        // rounds past it nor stops short of the new balance.
        const int64_t shown =
            t >= 1.0 ? next : static_cast<int64_t>(prev + (static_cast<double>(next) - prev) * t);
        if (Text* label = _roomTotalCoin.Get()) label->SetText(std::to_string(shown));
    }
}

}  // namespace pn
