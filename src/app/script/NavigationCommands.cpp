// State fields: "ratingShown" and "rating" read the stage screen's rating dialog (null
// when the screen has none); "openedUrls" lists every URL the game asked to open;
// "stageListOpen" and "stageListItems" (the live items' labels, list index range, which
// are checked, locked, next to play and show a thumbnail, and each item's top and bottom
// edge in canvas units from the top) read the stage list.
#include "app/script/NavigationCommands.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/script/ScriptCommands.h"
#include "drawing/StageManager.h"
#include "navigation/RatingPanel.h"
#include "navigation/StageListManager.h"
#include "platform/device/Device.h"
#include "platform/render/CanvasViewport.h"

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
                   locked = nlohmann::json::array(), thumbnails = nlohmann::json::array(),
                   tops = nlohmann::json::array(), bottoms = nlohmann::json::array(), next = nullptr;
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
        if (cell->HasThumbnail()) thumbnails.push_back(cell->Title());
        float top = 1e30f, bottom = -1e30f;
        for (Vec2 corner : item->Transform().WorldCorners()) {
            const float y = CanvasViewport::CanvasToTopLeft(corner).y;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        tops.push_back(top);
        bottoms.push_back(bottom);
    }
    return {{"count", labels.size()},    {"start", grid->startViewIndex},
            {"end", grid->endViewIndex}, {"max", grid->MaxCount},
            {"labels", labels},          {"checked", checked},
            {"locked", locked},          {"next", next},
            {"thumbnails", thumbnails},  {"tops", tops},
            {"bottoms", bottoms}};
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
