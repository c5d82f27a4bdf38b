// The top bar panel.
#include "app/scenes/stage/TopBarPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "drawing/StageManager.h"
#include "economy/TotalCoinTextSetter.h"
#include "platform/ui/SceneKit.h"

namespace pn {

TopBarPanel BuildTopBarPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    Text& levelLabel = ui::AddLabel(engine, "LevelLabel", &screen.canvas, {540, 150}, {440, 130}, "Level1",
                                    TextStyle::Banner, Palette::Ink);
    GameObject& counter = ui::AddChild(engine, "CoinCounter", &screen.canvas, {912, 150}, {280, 112});
    ui::AddPicture(counter, game_art::Pill(280, 112, "#FFFFFF", "#D9CCE0"));
    GameObject& coinIcon = ui::AddChild(engine, "CoinIcon", &counter, {50, 52}, {80, 80});
    ui::AddPicture(coinIcon, game_art::Diamond());
    Text& coinLabel =
        ui::AddLabel(engine, "CoinText", &counter, {173, 52}, {150, 90}, "0", TextStyle::Label, Palette::Ink);
    counter.AddComponent<TotalCoinTextSetter>()._totalCoinText = Ref<Text>(coinLabel);

    screen.manager._dayText = Ref<Text>(levelLabel);
    return {Ref<Text>(levelLabel), Ref<GameObject>(coinIcon)};
}

}  // namespace pn
