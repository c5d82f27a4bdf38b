// Wires the skin registry to the collection screen: the screen shows the registry's
// catalogue, selection and unlock states, and a tap on the screen selects in the registry.
#pragma once

#include "platform/engine/Component.h"
#include "skins/CollectionGenre.h"
#include "skins/SkinImageSetter.h"

namespace pn {

class CollectionManager final : public Component {
public:
    Ref<SkinImageSetter> _skinImageSetter;
    Ref<CollectionGenre> _collectionGenre;

protected:
    void Start() override;
};

}  // namespace pn
