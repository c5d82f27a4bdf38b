// Small builders the scene assemblies share: a text label with its look, and the UI text
// for the player's language.
#pragma once

#include <cstdint>
#include <string>

namespace pn {

class GameObject;
class Text;

// Adds a label showing TEXT at FONT_SIZE canvas units in the colour 0xRRGGBBAA.
Text& AddLabel(GameObject& object, std::string text, float fontSize, bool bold, uint32_t rgba);

// JAPANESE when the player's language is Japanese, else ENGLISH.
std::string UiText(std::string english, std::string japanese);

}  // namespace pn
