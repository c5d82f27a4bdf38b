// Small builders the scene assemblies share: a text label with its look.
#pragma once

#include <cstdint>
#include <string>

namespace pn {

class GameObject;
class Text;

// Adds a label showing TEXT at FONT_SIZE canvas units in the colour 0xRRGGBBAA.
Text& AddLabel(GameObject& object, std::string text, float fontSize, bool bold, uint32_t rgba);

}  // namespace pn
