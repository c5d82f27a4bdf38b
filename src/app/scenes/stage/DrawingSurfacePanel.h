// The drawing surface over the stage picture: the line drawer with its stroke line and
// pencil marker. It also gives the stage manager the builder of each stage's own objects,
// whose correct area lies on this surface.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "drawing/LineDrawer.h"

namespace pn {

struct DrawingSurfacePanel {
    Ref<GameObject> surface;
    Ref<LineDrawer> drawer;
};

DrawingSurfacePanel BuildDrawingSurfacePanel(StageScreen& screen);

}  // namespace pn
