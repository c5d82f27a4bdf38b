// The game scene's own small pictures (icons, buttons, pencil, finger): SVG files in the
// content pack's ui folder (ui/<name>.svg), the boxes and pills templates filled with their size.
#pragma once

#include "platform/render/Picture.h"

namespace pn::game_art {

PictureRef Diamond();
PictureRef Pencil();
PictureRef Finger();
PictureRef LightBulb();
PictureRef Gear();
// A small red video badge with a white play mark: this tap plays a video.
PictureRef VideoBadge();
// A white five-pointed star, tinted by the image that shows it.
PictureRef Star();
// A box of WIDTH x HEIGHT with corners of RADIUS and a soft shadow.
PictureRef RoundedBox(int width, int height, const char* fill, const char* edge, int radius);
// A pill of WIDTH x HEIGHT with a soft shadow in FILL (an "#RRGGBB" colour).
PictureRef Pill(int width, int height, const char* fill, const char* edge);

}  // namespace pn::game_art
