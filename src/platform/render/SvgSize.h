// The size an SVG declares on its root element, read without decoding the drawing. Decoding a
// whole picture only to learn its size costs as much as drawing it; the picture's size is
// read here when its root says it plainly, and otherwise left to the decoder.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/Math.h"

namespace pn {

// The width and height, in whole pixels rounded up as the decoder sizes its surface, that
// the first and only <svg> element of SVG_TEXT gives as plain numbers (optionally "px").
// Nullopt for anything the decoder would have to work out: other units, percentages, a
// size taken from the viewBox or the drawing, nested <svg> elements, or malformed text.
std::optional<Vec2> DeclaredSvgSize(std::string_view svgText);

}  // namespace pn
