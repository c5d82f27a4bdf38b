// Collection selection store: read at start-up, written through on every change.
#include "skins/CollectionSkinSelected.h"

#include "platform/engine/Bind.h"
#include "platform/settings/SettingsStore.h"

namespace pn {

void CollectionSkinSelected::Start() {
    _ItemIdRP.SetValue(Read());
    _ItemIdRP.Subscribe(Bind(this, &CollectionSkinSelected::Write)).AddTo(GetGameObject());
}

int32_t CollectionSkinSelected::Read() const {
    return SettingsStore::Get().GetInt(_junleKey, _defaultItemId);
}

void CollectionSkinSelected::Write(int32_t id) const {
    SettingsStore::Get().SetInt(_junleKey, id);
}

}  // namespace pn
