// The offline-reward panel, handed to the surviving OfflineRewardManager of the scene.
#include "app/scenes/stage/OfflineRewardPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/ServiceObjects.h"
#include "app/scenes/stage/TopBarPanel.h"
#include "economy/OfflineRewardManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {

// Builds the dialog that offers the offline coins and connects it to the manager that runs the
// offer. The amount label and claim button go to a HasRewardView on the dialog's root, while a
// separate flight object takes the dialog's diamond as its start and the top bar's coin icon as
// its target. The view, the flight and the coin counter are then handed to the
// OfflineRewardManager found in the engine.
OfflineRewardPanel BuildOfflineRewardPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    // The stage waits under the backdrop until the coins are claimed.
    const ui::Dialog dialog =
        ui::AddDialog(engine, "OfflineRewardView", "OfflineReward", &screen.screens, {880, 820},
                      UiText("offline_reward.title"), UiText("offline_reward.prompt"));
    GameObject& amountBox =
        ui::AddChild(engine, "OfflineRewardAmountBox", dialog.card, {440, 380}, {520, 200});
    ui::AddPicture(amountBox, game_art::Pill(520, 200, "#EAF6FD", "#B3DDF2"));
    GameObject& diamond = ui::AddChild(engine, "OfflineRewardDiamond", &amountBox, {120, 100}, {140, 140});
    ui::AddPicture(diamond, game_art::Diamond());
    Text& amount = ui::AddLabel(engine, "OfflineRewardAmount", &amountBox, {320, 96}, {240, 150}, "0",
                                TextStyle::Amount, Palette::Diamond);
    Button& claim = dialog.AddButton(engine, "Claim", UiText("offline_reward.claim"),
                                     ui::DialogButtonKind::Main, {440, 640}, {520, 150});

    HasRewardView& view = dialog.root->AddComponent<HasRewardView>();
    view._rewardAmountText = Ref<Text>(amount);
    view._claimBtn = Ref<Button>(claim);

    // The claimed diamonds fly from the dialog to the counter: a root of its own, over the canvas.
    DiamondAnimator& flight = engine.CreateObject("OfflineRewardFlight").AddComponent<DiamondAnimator>();
    // The diamond picture in the amount box doubles as the starting point. Without a top bar the
    // flight has no target set.
    flight.From = Ref<GameObject>(diamond);
    if (const TopBarPanel* topBar = screen.Find<TopBarPanel>()) flight.Target = topBar->coinIcon;

    // The manager is looked up, not created here. When none is found, the dialog and flight are
    // still built and the view returned, but nothing in this function links them to a manager.
    if (OfflineRewardManager* manager = FindOfflineRewardManager(engine)) {
        manager->_hasRewardView = Ref<HasRewardView>(view);
        manager->_claimFlight = Ref<DiamondAnimator>(flight);
        if (const TopBarPanel* topBar = screen.Find<TopBarPanel>())
            manager->_coinCounter = topBar->coinCounter;
    }
    return {Ref<HasRewardView>(view)};
}

}  // namespace pn
