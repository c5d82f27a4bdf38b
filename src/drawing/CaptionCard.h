// Where the stage screen shows a stage's caption: a card across the canvas just above the Next
// button, in picture coordinates (origin top-left, y down). The stage screen draws the card
// here and the content check proves that no stage draws its subject under it. The stage
// generator fits the art to a copy of these numbers (assets/tools/stagekit.py); the check holds
// the generated pack to this one.
#pragma once

#include "platform/engine/Math.h"

namespace pn {

inline constexpr Rect kCaptionCard{40, 1466, 1000, 120};

}  // namespace pn
