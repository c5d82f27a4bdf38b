// The remote-config part of `state`: "remoteFetched".
#pragma once

#include "app/script/ScriptCommands.h"

namespace pn {

void RegisterRemoteConfigScriptCommands(ScriptCommands& table);

}  // namespace pn
