// Script state fields of the coin wallet and the haptics stand-in.
#pragma once

namespace pn {

class ScriptCommands;

void RegisterEconomyScriptCommands(ScriptCommands& table);

}  // namespace pn
