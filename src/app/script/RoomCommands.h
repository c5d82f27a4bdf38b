// Script state fields of the room.
#pragma once

namespace pn {

class ScriptCommands;

void RegisterRoomScriptCommands(ScriptCommands& table);

}  // namespace pn
