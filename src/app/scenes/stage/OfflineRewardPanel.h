// The offline-reward view: a card over a dimmed stage screen with the coins collected
// while the player was away and a Claim button. Hidden until the offline reward offers.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "economy/HasRewardView.h"

namespace pn {

struct OfflineRewardPanel {
    Ref<HasRewardView> view;
};

OfflineRewardPanel BuildOfflineRewardPanel(StageScreen& screen);

}  // namespace pn
