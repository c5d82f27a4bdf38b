// "offlineRewardShown" and "offlineRewardAmount" read the offline-reward view (the amount
// is 0 while nothing is offered); "pendingNotifications" counts the scheduled notifications.
#include "app/script/AwayCommands.h"

#include <nlohmann/json.hpp>

#include "app/script/ScriptCommands.h"
#include "economy/HasRewardView.h"
#include "platform/engine/Engine.h"
#include "platform/notifications/LocalNotificationService.h"

namespace pn {
namespace {

// The view while it is on screen, else null.
HasRewardView* ShownRewardView(Engine& engine) {
    GameObject* object = engine.Find("OfflineRewardView");
    return object ? object->GetComponent<HasRewardView>() : nullptr;
}

}  // namespace

void RegisterAwayScriptCommands(ScriptCommands& table) {
    table.AddStateField("offlineRewardShown", [](ScriptContext& c) -> nlohmann::json {
        return ShownRewardView(c.engine) != nullptr;
    });
    table.AddStateField("offlineRewardAmount", [](ScriptContext& c) -> nlohmann::json {
        HasRewardView* view = ShownRewardView(c.engine);
        return view ? view->Amount() : 0;
    });
    table.AddStateField("pendingNotifications", [](ScriptContext&) -> nlohmann::json {
        return LocalNotificationService::Get()->Scheduled().size();
    });
}

}  // namespace pn
