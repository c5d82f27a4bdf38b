// State fields: "ratingShown" and "rating" read the stage screen's rating dialog (null
// when the screen has none); "openedUrls" lists every URL the game asked to open.
#include "app/script/NavigationCommands.h"

#include "app/script/ScriptCommands.h"
#include "drawing/StageManager.h"
#include "navigation/RatingPanel.h"
#include "platform/device/Device.h"

namespace pn {
namespace {

const RatingPanel* Rating() {
    const StageManager* manager = StageManager::Singleton.Get();
    return manager ? manager->_ratingPanel.Get() : nullptr;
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
}

}  // namespace pn
