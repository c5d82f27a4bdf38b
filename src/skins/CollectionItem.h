// One skin button of the collection screen: the skin's icon, an outline while it is the
// selected skin, and a lock cover (and no taps) while the skin is locked.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"

namespace pn {

class CollectionItem final : public Component {
public:
    int32_t ItemId = 0;
    Ref<Button> _button;
    Ref<Image> _icon;  // the skin icon on the button
    Ref<Outline> outline;
    Ref<GameObject> _lockSurface;

    bool IsActive() const { return _isActive; }
    void SetIcon(PictureRef picture);
    void SetSelected(bool selected);
    void SetSkinActive(bool active);
    // The button's clicks as this item's id.
    Observable<int32_t> OnButtonTapped();

private:
    bool _isActive = false;
};

}  // namespace pn
