// The top bar panel.
#include "app/scenes/stage/TopBarPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/StageManager.h"
#include "economy/TotalCoinTextSetter.h"
#include "platform/ui/UiTexts.h"

namespace pn {

using namespace stage_layout;

TopBarPanel BuildTopBarPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& level = Place(engine, "LevelLabel", &screen.canvas, FromTop(540, 150), {440, 130});
    Text& levelLabel = AddLabel(level, UiText("level", {{"level", "1"}}), 84, true, kInk);
    GameObject& counter = Place(engine, "CoinCounter", &screen.canvas, FromTop(912, 150), {280, 112});
    AddPicture(counter, game_art::Pill(280, 112, "#FFFFFF", "#D9CCE0"));
    GameObject& coinIcon = Place(engine, "CoinIcon", &counter, FromTop(822, 146), {80, 80});
    AddPicture(coinIcon, game_art::Diamond());
    GameObject& coinText = Place(engine, "CoinText", &counter, FromTop(945, 146), {150, 90});
    Text& coinLabel = AddLabel(coinText, "0", 60, true, kInk);
    counter.AddComponent<TotalCoinTextSetter>()._totalCoinText = Ref<Text>(coinLabel);

    screen.manager._dayText = Ref<Text>(levelLabel);
    return {Ref<Text>(levelLabel), Ref<GameObject>(coinIcon)};
}

}  // namespace pn
