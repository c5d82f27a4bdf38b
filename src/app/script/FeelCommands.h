// State fields of the game's feedback: the effects played so far in order, the music heard
// now, the settings card with its three switches, and missed strokes still fading.
#pragma once

#include "app/script/ScriptCommands.h"

namespace pn {

void RegisterFeelScriptCommands(ScriptCommands& table);

}  // namespace pn
