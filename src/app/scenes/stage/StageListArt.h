// The stage list's own pictures, from the content pack's ui folder: the open button's grid icon, the close
// cross, the stage card, its check badge, padlock and the ring around the stage to play next, the
// backing behind a thumbnail's caption.
#pragma once

#include "platform/render/Picture.h"

namespace pn::stage_list_art {

// Nine small rounded squares, three by three.
PictureRef GridIcon();
// A square card of SIZE with rounded corners and a soft shadow.
PictureRef StageCard(int size);
// A green disc with a white tick.
PictureRef CheckBadge();
// A bright ring around a card of SIZE, with a play disc below the caption.
PictureRef NextRing(int size);
// A rounded box of WIDTH x HEIGHT that keeps a caption readable over a picture.
PictureRef CaptionBacking(int width, int height);

}  // namespace pn::stage_list_art
