// The pen-skin panels' own chrome (progress segments, lock, arrows, cards), read from the
// content pack's ui folder; the skins' pictures themselves are in its skins folder.
#pragma once

#include "platform/render/Picture.h"

namespace pn::skin_art {

// A progress segment: a light shape the row tints with its colours.
PictureRef ProgressSegment();
// The present at the end of the row, light where the row's tint shows.
PictureRef PresentSegment();
// The sunburst behind a won pen, 600 x 600: its disc and its rays, in white for the image to tint.
PictureRef SunburstDisc();
PictureRef SunburstRays();
// The page arrows of My Pens.
PictureRef ArrowLeft();
PictureRef ArrowRight();
// A rounded card of WIDTH x HEIGHT in FILL with a soft shadow.
PictureRef Card(int width, int height, const char* fill, int radius);
PictureRef Dot();

}  // namespace pn::skin_art
