// The pen-skin panels' own chrome (progress segments, lock, arrows, cards), drawn as SVG
// here; the skins' pictures themselves are in the content pack.
#pragma once

#include "platform/render/Picture.h"

namespace pn::skin_art {

// A progress segment: a light shape the row tints with its colours.
PictureRef ProgressSegment();
// The present at the end of the row, light where the row's tint shows.
PictureRef PresentSegment();
PictureRef Padlock();
// The sunburst behind a won pen, 600 x 600: its disc and its rays, in white for the image to tint.
PictureRef SunburstDisc();
PictureRef SunburstRays();
// An arrow pointing left, or right when RIGHT.
PictureRef Arrow(bool right);
PictureRef CloseCross();
// A rounded card of WIDTH x HEIGHT in FILL with a soft shadow.
PictureRef Card(int width, int height, const char* fill, int radius);
PictureRef Dot();

}  // namespace pn::skin_art
