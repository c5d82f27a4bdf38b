// The top bar: the level label in the middle and the coin counter on the right.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "economy/TotalCoinTextSetter.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace pn {

struct TopBarPanel {
    Ref<Text> levelLabel;
    Ref<GameObject> coinIcon;  // where flying coins land
    Ref<TotalCoinTextSetter> coinCounter;
};

TopBarPanel BuildTopBarPanel(StageScreen& screen);

}  // namespace pn
