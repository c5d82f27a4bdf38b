// The room's own chrome, from the content pack's ui folder: the house icon of the open button, the back arrow
// of the close button and the badge. The room itself and its items are content (assets/room).
#pragma once

#include "platform/render/Picture.h"

namespace pn::room_art {

PictureRef House();
PictureRef Badge();

}  // namespace pn::room_art
