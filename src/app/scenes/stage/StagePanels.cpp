// The stage screen's panel table and its assembly.
#include "app/scenes/stage/StagePanels.h"

#include "app/scenes/stage/CollectionPanel.h"
#include "app/scenes/stage/DrawingSurfacePanel.h"
#include "app/scenes/stage/NextAndHintPanel.h"
#include "app/scenes/stage/OfflineRewardPanel.h"
#include "app/scenes/stage/PageTurnPanel.h"
#include "app/scenes/stage/PresentProgressPanel.h"
#include "app/scenes/stage/RatingDialogPanel.h"
#include "app/scenes/stage/RoomPanel.h"
#include "app/scenes/stage/SettingsPanelBuilder.h"
#include "app/scenes/stage/SkinGetPanelBuilder.h"
#include "app/scenes/stage/StageListPanel.h"
#include "app/scenes/stage/StageViewPanel.h"
#include "app/scenes/stage/TopBarPanel.h"
#include "drawing/StageManager.h"
#include "platform/ui/Canvas.h"

namespace pn {

// Lists the builders that make up the stage screen, then runs them in that order against one
// shared StageScreen. The two canvases and the stage manager are created first, because each
// builder reaches them through that object. When a builder returns, its typed result is stored in
// the StageScreen, where the builders after it can look it up. Table order therefore decides both
// what covers what and which references a builder can find.
const std::vector<StagePanel>& StagePanels() {
    // Built on the first call and reused afterwards, so the returned reference stays valid between
    // calls.
    static const std::vector<StagePanel> panels = {
        MakeStagePanel("StageView", BuildStageViewPanel),
        MakeStagePanel("DrawingSurface", BuildDrawingSurfacePanel),
        MakeStagePanel("TopBar", BuildTopBarPanel),
        MakeStagePanel("NextAndHint", BuildNextAndHintPanel),
        MakeStagePanel("SettingsButton", BuildSettingsButton),
        MakeStagePanel("PresentProgress", BuildPresentProgressPanel),
        MakeStagePanel("Collection", BuildCollectionPanel),
        MakeStagePanel("StageList", BuildStageListPanel),
        MakeStagePanel("Room", BuildRoomPanel),
        MakeStagePanel("SkinGet", BuildSkinGetPanel),
        MakeStagePanel("RatingDialog", BuildRatingDialogPanel),
        MakeStagePanel("OfflineReward", BuildOfflineRewardPanel),
        MakeStagePanel("PageTurn", BuildPageTurnPanel),
        MakeStagePanel("Settings", BuildSettingsPanel),
    };
    return panels;
}

void BuildStageScreen(Engine& engine, const GameContent& content) {
    GameObject& canvas = engine.CreateObject("GameCanvas");
    canvas.Transform().Stretch();
    canvas.AddComponent<Canvas>();
    // Whatever a panel puts on the stage screen stays beneath every panel and dialog, so no
    // control shows through an open one undimmed or takes its taps.
    GameObject& screens = engine.CreateObject("StageScreens");
    screens.Transform().Stretch();
    screens.AddComponent<Canvas>().sortingOrder = kStageScreensSortingOrder;

    StageManager& manager = engine.CreateObject("StageManager").AddComponent<StageManager>();
    // Filled before the builders run, so a builder that reads the manager's stages already finds
    // them.
    manager._imageSetModels = content.stages;
    // A local object: the results kept in it are gone when this function returns, so a reference
    // needed later must be copied out by a builder.
    StageScreen screen{engine, canvas, screens, manager, content};
    for (const StagePanel& panel : StagePanels()) panel.build(screen);
}

}  // namespace pn
