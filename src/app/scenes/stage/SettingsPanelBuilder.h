// The settings panel: a gear button at the right edge, above the Next button, and a card
// over a dimmed screen with the sound, music and vibration switches and a close button.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "navigation/SettingsPanel.h"

namespace pn {

struct SettingsPanelParts {
    Ref<SettingsPanel> panel;
};

SettingsPanelParts BuildSettingsPanel(StageScreen& screen);

}  // namespace pn
