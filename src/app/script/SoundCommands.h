// State fields of the sound: the effects played so far in order, the music heard now, and
// the settings card with its three switches.
#pragma once

#include "app/script/ScriptCommands.h"

namespace pn {

void RegisterSoundScriptCommands(ScriptCommands& table);

}  // namespace pn
