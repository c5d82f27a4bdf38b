// "remoteFetched": whether fetched remote values have been applied in this run. Looked up
// without the singleton's lookup so scenes without the store print false, not a warning.
#include "app/script/RemoteConfigCommands.h"

#include "platform/engine/Engine.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {

void RegisterRemoteConfigScriptCommands(ScriptCommands& table) {
    table.AddStateField("remoteFetched", [](ScriptContext& c) {
        const auto* store = c.engine.FindFirstObjectOfType<RemoteConfigDataStore>();
        return store != nullptr && store->IsAlreadyFetched();
    });
}

}  // namespace pn
