// State field: "pageTurning" is true from the capture of a finished stage until its page
// has turned away (false on a screen without the page turn).
#include "app/script/PageTurnCommands.h"

#include "app/script/ScriptCommands.h"
#include "drawing/StageManager.h"

namespace pn {

void RegisterPageTurnScriptCommands(ScriptCommands& table) {
    table.AddStateField("pageTurning", [](ScriptContext&) -> nlohmann::json {
        const StageManager* manager = StageManager::Singleton.Get();
        const StagePageTurn* turn = manager ? manager->_pageTurn.Get() : nullptr;
        return turn && turn->IsTurning();
    });
}

}  // namespace pn
