// State fields of the room, as a player sees it: "roomLevel" is the stored count of items
// bought; "roomButtonShown" and "badgeShown" are what shows on the stage screen;
// "buyEnabled", "roomCoinText" (the counting label, mid-count included) and
// "nextItemPrice" are the room's; "roomItemsShown" names the items in place. Fields read null while the scene
// has no room.
#include "app/script/RoomCommands.h"

#include <nlohmann/json.hpp>

#include "app/script/ScriptCommands.h"
#include "drawing/StageManager.h"
#include "economy/RoomManager.h"
#include "foundation/StoredCounters.h"

namespace pn {
namespace {

const RoomManager* Room() {
    const StageManager* manager = StageManager::Singleton.Get();
    return manager ? manager->_roomMng.Get() : nullptr;
}

// FIELD of the room, or null without one.
template <class Read>
ScriptCommands::StateField RoomField(Read read) {
    return [read](ScriptContext&) -> nlohmann::json {
        const RoomManager* room = Room();
        return room ? nlohmann::json(read(*room)) : nlohmann::json(nullptr);
    };
}

bool Shown(const GameObject* object) {
    return object && object->ActiveInHierarchy();
}

}  // namespace

void RegisterRoomScriptCommands(ScriptCommands& table) {
    table.AddStateField("roomLevel", [](ScriptContext&) -> nlohmann::json { return RoomLevel::Value(); });
    table.AddStateField("roomOpen", RoomField([](const RoomManager& r) { return r.IsOpen(); }));
    table.AddStateField("roomButtonShown", RoomField([](const RoomManager& r) {
                            const Button* open = r._roomOpenBtn.Get();
                            return open && Shown(&open->GetGameObject());
                        }));
    table.AddStateField("badgeShown", RoomField([](const RoomManager& r) { return Shown(r._badge.Get()); }));
    table.AddStateField("buyEnabled", RoomField([](const RoomManager& r) {
                            const Button* buy = r._buyBtn.Get();
                            return buy && buy->IsInteractable();
                        }));
    table.AddStateField("roomCoinText", RoomField([](const RoomManager& r) {
                            const Text* label = r._roomTotalCoin.Get();
                            return label ? label->GetText() : std::string();
                        }));
    table.AddStateField("roomItemsShown", RoomField([](const RoomManager& r) {
                            std::vector<std::string> names;
                            for (const Ref<Image>& item : r._roomItems)
                                if (const Image* image = item.Get();
                                    image && image->GetGameObject().ActiveSelf())
                                    names.push_back(image->GetGameObject().Name());
                            return names;
                        }));
    table.AddStateField("nextItemPrice", RoomField([](const RoomManager& r) {
                            return RoomManager::CalcNeedCoin(r.BoughtCount() + 1);
                        }));
}

}  // namespace pn
