// The game scene's own small pictures (icons, buttons, pencil, finger), drawn as SVG here
// so the scene chrome needs no files beside the content pack.
#pragma once

#include "platform/render/Picture.h"

namespace pn::game_art {

PictureRef Diamond();
PictureRef Pencil();
PictureRef Finger();
PictureRef LightBulb();
// A pill of WIDTH x HEIGHT with a soft shadow in FILL (an "#RRGGBB" colour).
PictureRef Pill(int width, int height, const char* fill, const char* edge);

}  // namespace pn::game_art
