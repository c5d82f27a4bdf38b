// The stage list: an open button in the top bar, and a full screen on a canvas in front of
// the stage screen with a title, a close button and a scrolling grid of stage cards, three
// to a row (a cleared stage's card shows its finished picture), whose rows fade out at the
// view's top and bottom edges and which ends above the banner. Hidden until opened.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "navigation/StageListManager.h"

namespace pn {

struct StageListPanel {
    Ref<StageListManager> manager;
    Ref<InfiniteVerticalGridScroll> grid;
};

StageListPanel BuildStageListPanel(StageScreen& screen);

}  // namespace pn
