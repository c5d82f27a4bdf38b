// State fields: "coins" is the live wallet's balance, or the stored balance while no
// wallet is loaded (the two agree whenever a wallet exists); "haptics" counts impacts.
#include "app/script/EconomyCommands.h"

#include <nlohmann/json.hpp>

#include "app/script/ScriptCommands.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/StoredCounters.h"
#include "platform/haptics/Haptics.h"

namespace pn {

void RegisterEconomyScriptCommands(ScriptCommands& table) {
    table.AddStateField("coins", [](ScriptContext&) -> nlohmann::json {
        if (TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get()) return wallet->Coin.Value();
        return TotalCoin::Value();
    });
    table.AddStateField("haptics", [](ScriptContext&) -> nlohmann::json { return Haptics::ImpactCount(); });
}

}  // namespace pn
