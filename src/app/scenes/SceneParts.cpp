// Shared scene builders.
#include "app/scenes/SceneParts.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace pn {

Text& AddLabel(GameObject& object, std::string text, float fontSize, bool bold, uint32_t rgba) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.bold = bold;
    label.color = Color::FromHex(rgba);
    return label;
}

}  // namespace pn
