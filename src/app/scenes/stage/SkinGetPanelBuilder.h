// The skin-get panel: over the whole screen, the won pen's gift picture and a button
// that closes it.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "platform/engine/Engine.h"
#include "skins/SkinGetPanel.h"

namespace pn {

struct SkinGetPanelParts {
    Ref<SkinGetPanel> panel;
};

SkinGetPanelParts BuildSkinGetPanel(StageScreen& screen);

}  // namespace pn
