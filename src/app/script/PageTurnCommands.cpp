// State fields: "pageTurning" is true from the capture of a finished stage until its page
// has turned away (false on a screen without the page turn); "pageCorner" is where the
// turning page's corner is, in script coordinates (y down), or null while none is held.
#include "app/script/PageTurnCommands.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/script/ScriptCommands.h"
#include "drawing/StageManager.h"
#include "navigation/StagePageTurn.h"

namespace pn {

void RegisterPageTurnScriptCommands(ScriptCommands& table) {
    table.AddStateField("pageTurning", [](ScriptContext&) -> nlohmann::json {
        const StageManager* manager = StageManager::Singleton.Get();
        const StagePageTurn* turn = manager ? manager->_pageTurn.Get() : nullptr;
        return turn && turn->IsTurning();
    });
    table.AddStateField("pageCorner", [](ScriptContext&) -> nlohmann::json {
        const StageManager* manager = StageManager::Singleton.Get();
        const StagePageTurn* turn = manager ? manager->_pageTurn.Get() : nullptr;
        const BookInfinity* book = turn ? turn->book.Get() : nullptr;
        const GameObject* panel = book ? book->BookPanel.Get() : nullptr;
        if (!panel || !book->PageDragging()) return nullptr;
        const Vec2 world = panel->Transform().TransformPoint(book->Corner().XY());
        return nlohmann::json::array({std::lround(world.x), std::lround(kCanvasSize.y - world.y)});
    });
}

}  // namespace pn
