// State field of the page turn between stages.
#pragma once

namespace pn {

class ScriptCommands;

void RegisterPageTurnScriptCommands(ScriptCommands& table);

}  // namespace pn
