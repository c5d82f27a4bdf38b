// down, move, up, stroke, tap and screenshot: pointer input and screenshots in scripts,
// through the display's event queue like real touch input.
#pragma once

#include "app/script/ScriptCommands.h"

namespace pn {

void RegisterPointerScriptCommands(ScriptCommands& table);

}  // namespace pn
