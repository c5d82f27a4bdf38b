// State fields of the pen skins: the selected and unlocked skins, the progress row, the
// skin-get panel and the collection screen.
#pragma once

#include "app/script/ScriptCommands.h"

namespace pn {

void RegisterSkinScriptCommands(ScriptCommands& table);

}  // namespace pn
