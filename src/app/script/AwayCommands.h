// State fields of the time away: the offline-reward view and the pending notifications.
#pragma once

namespace pn {

class ScriptCommands;

void RegisterAwayScriptCommands(ScriptCommands& table);

}  // namespace pn
