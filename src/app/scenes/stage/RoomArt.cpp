// The room's chrome, read from the content pack's ui folder.
#include "app/scenes/stage/RoomArt.h"

#include "platform/ui/UiArt.h"

namespace pn::room_art {

PictureRef House() {
    return UiPicture("house");
}

PictureRef Badge() {
    return UiPicture("badge");
}

}  // namespace pn::room_art
