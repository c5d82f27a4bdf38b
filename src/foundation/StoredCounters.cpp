// Stored counters read and write through the installed settings store.
#include "foundation/StoredCounters.h"

#include "platform/settings/SettingsStore.h"

namespace pn::detail {

int32_t ReadStoredCounter(std::string_view key, int32_t defaultValue) {
    return SettingsStore::Get().GetInt(key, defaultValue);
}

void WriteStoredCounter(std::string_view key, int32_t value) {
    SettingsStore::Get().SetInt(key, value);
}

}  // namespace pn::detail
