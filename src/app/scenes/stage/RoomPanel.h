// The room: its open button with the badge at the top left of the stage screen, where a
// thumb finds it, and the full-screen room over everything else: the empty room, the items
// and decorations of the content pack, the burst for a new item, a back button, the room's
// own coin counter and the buy button with the next item's price.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "economy/RoomManager.h"

namespace pn {

struct RoomPanel {
    Ref<RoomManager> room;
    Ref<Button> openButton;
};

RoomPanel BuildRoomPanel(StageScreen& screen);

}  // namespace pn
