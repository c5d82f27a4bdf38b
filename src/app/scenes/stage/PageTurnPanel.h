// The page turn between stages: a book whose right-hand page is the whole screen, its
// spine along the screen's left edge, so the captured stage lifts from the bottom-right
// corner and turns away over the left edge, uncovering the next stage set up beneath.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "navigation/StagePageTurn.h"

namespace pn {

struct PageTurnPanel {
    Ref<BookInfinity> book;
    Ref<StageFlip> flip;
    Ref<StagePageTurn> turn;
    Ref<PageCornerGrab> grab;
};

PageTurnPanel BuildPageTurnPanel(StageScreen& screen);

}  // namespace pn
