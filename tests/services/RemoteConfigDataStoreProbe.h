// Stands in for a finished fetch in scene tests: fires the store's events as the store does
// once values are applied, without a remote-config service behind it.
#pragma once

#include "services/RemoteConfigDataStore.h"

namespace pn {

struct RemoteConfigDataStoreProbe {
    static void Fetched(RemoteConfigDataStore& store) { store._fetched.Fire(); }
    static void ValuesApplied(RemoteConfigDataStore& store) { store._valuesApplied.Fire(); }
};

}  // namespace pn
