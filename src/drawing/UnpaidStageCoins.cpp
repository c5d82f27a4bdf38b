// Unpaid stage coins in the settings store, read within their bounds.
#include "drawing/UnpaidStageCoins.h"

#include <algorithm>
#include <string>

#include "foundation/SettingsKeys.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"

namespace pn {

int32_t UnpaidStageCoins::Value() {
    ISettingsStore& store = SettingsStore::Get();
    const int32_t owed = store.GetInt(SettingsKeys::UNPAID_STAGE_COINS, 0);
    if (owed >= 0 && owed <= kMax) return owed;
    Log::Warning("StageManager: the stored unpaid stage coins " + std::to_string(owed) + " lie outside 0.." +
                 std::to_string(kMax) + "; no stage owes them, so none are paid");
    // Storing 0 here means the next read finds a value in range, so the same bad value is not
    // reported again.
    store.SetInt(SettingsKeys::UNPAID_STAGE_COINS, 0);
    return 0;
}

// The cap keeps the sum readable: 95 owed plus 10 stores 100, since a stored 105 would be cleared
// by the next Value() and lose everything. A negative amount adds nothing.
void UnpaidStageCoins::Add(int32_t coins) {
    SettingsStore::Get().SetInt(SettingsKeys::UNPAID_STAGE_COINS,
                                std::min(kMax, Value() + std::max(0, coins)));
}

// Taking 30 from 10 leaves 0, and nothing is written when the amount stays the same.
void UnpaidStageCoins::Take(int32_t coins) {
    const int32_t owed = Value();
    const int32_t left = std::max(0, owed - std::max(0, coins));
    if (left != owed) SettingsStore::Get().SetInt(SettingsKeys::UNPAID_STAGE_COINS, left);
}

}  // namespace pn
