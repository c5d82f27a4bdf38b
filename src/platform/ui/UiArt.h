// The UI's own pictures (icons, buttons, cards, the house ads), read from the content pack's
// ui folder as ui/<name>.svg, so changing one needs no build. A parametric shape is an SVG
// template whose placeholders (Placeholders.h) take the parameters the code gives. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/Picture.h"
#include "platform/ui/Placeholders.h"
#include "platform/ui/UiPackIndex.h"

namespace pn {

// Where NAME's file lies in the pack at PACK_DIR.
std::filesystem::path UiArtFile(const std::filesystem::path& packDir, std::string_view name);

// The picture NAME, its file read once from the content pack. A file that cannot be read logs one
// error line and gives a blank picture, so the screen still builds.
PictureRef UiPicture(UiArtName name);

// The template NAME filled with VALUES, which must name exactly its listed parameters; a
// template that cannot be read or filled logs one error line and gives a blank picture.
PictureRef UiTemplatePicture(UiArtName name, const PlaceholderValues& values);

// RGBA (0xRRGGBBAA) as a template's colour parameter, "#RRGGBB" (SVG takes no alpha there).
std::string SvgColour(uint32_t rgba);

// The two shapes most screens use, filled from their templates: a box of WIDTH x HEIGHT with
// corners of RADIUS and a soft shadow, and a pill (a box rounded at its ends). FILL and EDGE
// are "#RRGGBB" colours.
PictureRef UiRoundedBox(int width, int height, std::string_view fill, std::string_view edge, int radius);
PictureRef UiPill(int width, int height, std::string_view fill, std::string_view edge);

// The template's parameters as kUiArtPieces lists them, with their sample values.
PlaceholderValues UiArtSample(const UiArtPiece& piece);

// Tests: read from PACK_DIR's ui folder from now on (empty: the default pack), forgetting
// what was read.
void UseUiArtPack(std::filesystem::path packDir);

}  // namespace pn
