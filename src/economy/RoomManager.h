// The room: coins bought into decoration, one item at a time in a fixed order. The stored
// room level "RoomLevel" counts the items bought; item k (from 1) costs 100 * k. The open
// button appears once the player has progressed far enough (the remote value
// RoomBtnFirstShow); inside, the buy button is live and the badge shows only while the next
// item is affordable, and the room's own coin label counts to every new balance over 1 s.
//
// A stored room level below 0 reads as a bare room and one past the item count as a full
// room; the stored value itself changes only by a purchase. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace pn {

class RoomManager final : public Component {
public:
    // A decoration that is there only within a range of room levels (a bare bulb until the
    // lamp is bought, say).
    struct VisibleSet {
        int StartLevel = 0;
        int EndLevel = -1;  // last level it shows at; negative for no upper end
        Ref<GameObject> Item;

        bool IsVisibleAt(int level) const {
            return level >= StartLevel && (EndLevel >= level || EndLevel < 0);
        }
        void SetVisibleFromLevel(int level) const;
    };

    // The name of the marker child whose position the new-item effect bursts from.
    static constexpr const char* CRACKER_POS_NAME = "CrackerPos";
    static constexpr int ITEM_PRICE_STEP = 100;
    static constexpr float COIN_COUNT_SECONDS = 1.0f;

    RoomManager();

    // Scene values.
    Ref<Button> _roomOpenBtn;
    Ref<Button> _roomCloseBtn;
    Ref<GameObject> _roomPanel;
    Ref<GameObject> _roomItemsPanel;
    std::vector<Ref<Image>> _roomItems;  // purchase order: item k is element k - 1
    Ref<Button> _buyBtn;
    Ref<Animator> _buyBtnAnim;
    Ref<Text> _needCoinText;
    // The next item's picture on the Buy button; hidden once everything is bought.
    Ref<Image> _buyItemPicture;
    Ref<Text> _roomTotalCoin;
    Ref<GameObject> _badge;
    std::vector<VisibleSet> _visibles;
    Ref<ParticleSystem> _newItemEff;

    // Shows the open button once the level about to be played has reached RoomBtnFirstShow.
    void ShowOpenBtnIfneed();
    // The price of item NEXT_LEVEL; saturates at the int limit rather than wrapping.
    static int32_t CalcNeedCoin(int nextLevel);

    // The stored room level read into 0 .. item count.
    int32_t BoughtCount() const;
    int32_t ItemCount() const { return static_cast<int32_t>(_roomItems.size()); }
    bool IsOpen() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetBuyBtnState(int nextLevel);
    void SetBadge(int32_t balance);
    void Buy();
    void ActivateNewRoomItem(int level);
    void OnBalanceChanged(int32_t prev, int32_t cur);
    void OpenRoom();
    void CloseRoom();
    void SetRoomOpen(bool open);
    Routine AnimateCoinCount(int32_t prev, int32_t next, float duration);
};

}  // namespace pn
