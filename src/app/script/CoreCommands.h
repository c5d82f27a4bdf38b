// wait, frames, pause, resume, clock, state, quit; and the state fields every run has.
#pragma once

#include "app/script/ScriptCommands.h"

namespace pn {

void RegisterCoreScriptCommands(ScriptCommands& table);

}  // namespace pn
