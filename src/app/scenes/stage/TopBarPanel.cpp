// The top bar panel.
#include "app/scenes/stage/TopBarPanel.h"

#include "app/scenes/SceneParts.h"
#include "drawing/StageManager.h"
#include "economy/TotalCoinTextSetter.h"
#include "platform/ui/SceneKit.h"

namespace pn {

// Puts the level label and the coin counter on the stage canvas and wires them up. The counter's
// component gets the count text to write to, and the stage manager gets the label. The coin icon
// is returned as well, for builders that run later.
TopBarPanel BuildTopBarPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    Text& levelLabel = ui::AddLabel(engine, "LevelLabel", &screen.canvas, {540, 150}, {440, 130}, "Level1",
                                    TextStyle::Banner, Palette::Ink);
    const CoinCounter coins = AddCoinCounter(engine, "", screen.canvas);
    TotalCoinTextSetter& counter = coins.counter->AddComponent<TotalCoinTextSetter>();
    counter._totalCoinText = Ref<Text>(*coins.count);

    screen.manager._dayText = Ref<Text>(levelLabel);
    return {Ref<Text>(levelLabel), Ref<GameObject>(*coins.icon), Ref<TotalCoinTextSetter>(counter)};
}

}  // namespace pn
