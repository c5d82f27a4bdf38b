// The rating dialog: a card centred over a dimmed stage screen with five large stars,
// Submit and Not now. Hidden until the stage manager asks it to show.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "navigation/RatingPanel.h"

namespace pn {

struct RatingDialogPanel {
    Ref<RatingPanel> panel;
};

RatingDialogPanel BuildRatingDialogPanel(StageScreen& screen);

}  // namespace pn
