// `answer` and the stage state fields: level, stageId, cleared, succeeded, nextShown,
// hintShown.
#pragma once

#include "app/script/ScriptCommands.h"

namespace pn {

void RegisterStageScriptCommands(ScriptCommands& table);

}  // namespace pn
