// State fields of the rating dialog and of the URLs the game opened.
#pragma once

namespace pn {

class ScriptCommands;

void RegisterNavigationScriptCommands(ScriptCommands& table);

}  // namespace pn
