// The play buttons: the hint button at the top right, and over a solved stage the
// confetti and the Next button, whose coins fly to the coin counter.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "drawing/HintBtn.h"
#include "economy/DiamondAnimator.h"
#include "platform/ui/Button.h"

namespace pn {

struct NextAndHintPanel {
    Ref<HintBtn> hint;
    Ref<Button> next;
    Ref<DiamondAnimator> diamonds;
};

NextAndHintPanel BuildNextAndHintPanel(StageScreen& screen);

}  // namespace pn
