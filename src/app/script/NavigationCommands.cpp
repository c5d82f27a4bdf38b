// State fields: "ratingShown" and "rating" read the stage screen's rating dialog (null
// when the screen has none); "openedUrls" lists every URL the game asked to open;
// "stageListOpen" and "stageListItems" (the live items' labels, list index range, and
// which are checked, locked and next to play) read the stage list.
#include "app/script/NavigationCommands.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/script/ScriptCommands.h"
#include "drawing/StageManager.h"
#include "navigation/RatingPanel.h"
#include "navigation/StageListManager.h"
#include "platform/device/Device.h"

namespace pn {
namespace {

const RatingPanel* Rating() {
    const StageManager* manager = StageManager::Singleton.Get();
    return manager ? manager->_ratingPanel.Get() : nullptr;
}

const StageListManager* StageList() {
    const StageManager* manager = StageManager::Singleton.Get();
    return manager ? manager->_stageList.Get() : nullptr;
}

nlohmann::json StageListItems() {
    const StageListManager* list = StageList();
    const InfiniteVerticalGridScroll* grid = list ? list->_stageList.Get() : nullptr;
    if (!grid) return nullptr;
    nlohmann::json labels = nlohmann::json::array(), checked = nlohmann::json::array(),
                   locked = nlohmann::json::array(), next = nullptr;
    // Until its first showing the grid holds only its template, which is no stage.
    const std::vector<GameObject*> items =
        grid->IsInitialised() ? grid->CurrentItems() : std::vector<GameObject*>{};
    for (const GameObject* item : items) {
        const GridItem* cell = item->GetComponent<GridItem>();
        if (!cell) continue;
        labels.push_back(cell->Title());
        if (cell->IsChecked()) checked.push_back(cell->Title());
        if (cell->IsLocked()) locked.push_back(cell->Title());
        if (cell->IsNext()) next = cell->Title();
    }
    return {{"count", labels.size()},    {"start", grid->startViewIndex},
            {"end", grid->endViewIndex}, {"max", grid->MaxCount},
            {"labels", labels},          {"checked", checked},
            {"locked", locked},          {"next", next}};
}

}  // namespace

void RegisterNavigationScriptCommands(ScriptCommands& table) {
    table.AddStateField("ratingShown", [](ScriptContext&) -> nlohmann::json {
        const RatingPanel* rating = Rating();
        return rating && rating->GetGameObject().ActiveInHierarchy();
    });
    table.AddStateField("rating", [](ScriptContext&) -> nlohmann::json {
        const RatingPanel* rating = Rating();
        return rating ? nlohmann::json(rating->Rate()) : nlohmann::json(nullptr);
    });
    table.AddStateField("openedUrls", [](ScriptContext&) -> nlohmann::json { return Device::OpenedUrls(); });
    table.AddStateField("stageListOpen", [](ScriptContext&) -> nlohmann::json {
        const StageListManager* list = StageList();
        return list ? nlohmann::json(list->IsShown()) : nlohmann::json(nullptr);
    });
    table.AddStateField("stageListItems", [](ScriptContext&) { return StageListItems(); });
}

}  // namespace pn
