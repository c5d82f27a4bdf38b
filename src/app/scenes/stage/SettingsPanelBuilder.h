// The settings panel in two parts: the gear button at the bottom right, beside the Next
// button, drawn under the panels that cover the stage (room, pens, dialogs); and the card
// over a dimmed screen with the sound, music and vibration switches and a close button,
// drawn over everything.
#pragma once

#include "app/scenes/stage/StageScreen.h"
#include "navigation/SettingsPanel.h"

namespace pn {

struct SettingsButtonPart {
    Ref<Button> open;
};

struct SettingsPanelParts {
    Ref<SettingsPanel> panel;
};

SettingsButtonPart BuildSettingsButton(StageScreen& screen);
// Needs the gear button's part earlier in the table; without it the card is never opened.
SettingsPanelParts BuildSettingsPanel(StageScreen& screen);

}  // namespace pn
