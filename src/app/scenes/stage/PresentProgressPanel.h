// The present progress row under the level label: one segment per level of the phase,
// the last one a present.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "platform/engine/Engine.h"
#include "skins/PresentProgress.h"

namespace pn {

struct PresentProgressPanel {
    Ref<PresentProgress> progress;
};

PresentProgressPanel BuildPresentProgressPanel(StageScreen& screen);

}  // namespace pn
