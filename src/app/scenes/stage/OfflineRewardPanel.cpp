// The offline-reward panel, handed to the surviving OfflineRewardManager of the scene.
#include "app/scenes/stage/OfflineRewardPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/ServiceObjects.h"
#include "app/scenes/stage/StageLayout.h"
#include "economy/OfflineRewardManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {

using namespace stage_layout;

OfflineRewardPanel BuildOfflineRewardPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    // The stage waits under the backdrop until the coins are claimed.
    GameObject& root = AddDialogBackdrop(engine, "OfflineRewardView", &screen.screens);
    GameObject& card = AddDialogCard(engine, "OfflineRewardCard", root, {880, 820});
    AddLabel(Place(engine, "OfflineRewardTitle", &card, FromTop(540, 640), {780, 100}),
             UiText("offline_reward.title"), 68, true, kInk);
    AddLabel(Place(engine, "OfflineRewardPrompt", &card, FromTop(540, 730), {780, 70}),
             UiText("offline_reward.prompt"), 40, false, 0x7A6A85FF);
    GameObject& amountBox = Place(engine, "OfflineRewardAmountBox", &card, FromTop(540, 900), {520, 200});
    AddPicture(amountBox, game_art::Pill(520, 200, "#EAF6FD", "#B3DDF2"));
    AddPicture(Place(engine, "OfflineRewardDiamond", &amountBox, FromTop(400, 900), {140, 140}),
               game_art::Diamond());
    Text& amount = AddLabel(Place(engine, "OfflineRewardAmount", &amountBox, FromTop(600, 896), {240, 150}),
                            "0", 110, true, 0x1E6FA8FF);

    Button& claim = AddButton(engine, "ClaimButton", &card, FromTop(540, 1160), {520, 150},
                              game_art::Pill(520, 150, "#5BBF7A", "#3E9A5C"));
    AddLabel(Place(engine, "ClaimLabel", &claim.GetGameObject(), FromTop(540, 1154), {440, 110}),
             UiText("offline_reward.claim"), 68, true, 0xFFFFFFFF);

    HasRewardView& view = root.AddComponent<HasRewardView>();
    view._rewardAmountText = Ref<Text>(amount);
    view._claimBtn = Ref<Button>(claim);
    root.SetActive(false);

    if (OfflineRewardManager* manager = FindOfflineRewardManager(engine))
        manager->_hasRewardView = Ref<HasRewardView>(view);
    return {Ref<HasRewardView>(view)};
}

}  // namespace pn
