// The selected item of one collection genre, kept in the settings store under the genre
// key as an int and written the moment it changes. One per scene.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/SettingsKeys.h"
#include "foundation/SingletonComponent.h"
#include "platform/reactive/ReactiveProperty.h"

namespace pn {

class CollectionSkinSelected final : public SingletonComponent<CollectionSkinSelected> {
public:
    std::string _junleKey{SettingsKeys::SKIN_CHARACTER};
    int32_t _defaultItemId = 0;

    int32_t Value() const { return _ItemIdRP.Value(); }
    Observable<int32_t> OnValueChanged() const { return _ItemIdRP.AsObservable(); }
    void Set(int32_t id) { _ItemIdRP.SetValue(id); }

protected:
    void Start() override;

private:
    int32_t Read() const;
    void Write(int32_t id) const;

    ReactiveProperty<int32_t> _ItemIdRP;
};

}  // namespace pn
