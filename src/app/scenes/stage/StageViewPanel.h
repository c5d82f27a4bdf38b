// The stage view: the stage's two pictures filling the canvas, the layer for its overlays
// (animations, answer line, finger guide), and the caption panel below.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "drawing/ImageSet.h"

namespace pn {

struct StageViewPanel {
    Ref<ImageSet> view;
    Ref<GameObject> overlays;
    Ref<GameObject> captions;
};

StageViewPanel BuildStageViewPanel(StageScreen& screen);

}  // namespace pn
