// Shared scene builders.
#include "app/scenes/SceneParts.h"

#include "app/scenes/GameSceneArt.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SceneKit.h"
#include "platform/ui/Text.h"

namespace pn {

// Builds a white pill under the parent with the diamond and the count as its children, so both
// move with it. The returned pointers refer to objects of the scene and own nothing; the count
// reads "0" until a caller changes it.
CoinCounter AddCoinCounter(Engine& engine, const std::string& prefix, GameObject& parent) {
    GameObject& counter = ui::AddChild(engine, prefix + "CoinCounter", &parent, {912, 150}, {280, 112});
    ui::AddPicture(counter, game_art::Pill(280, 112, "#FFFFFF", "#D9CCE0"));
    GameObject& icon = ui::AddChild(engine, prefix + "CoinIcon", &counter, {50, 52}, {80, 80});
    ui::AddPicture(icon, game_art::Diamond());
    Text& count = ui::AddLabel(engine, prefix + "CoinText", &counter, {173, 52}, {150, 90}, "0",
                               TextStyle::Label, Palette::Ink);
    return {&counter, &icon, &count};
}

}  // namespace pn
