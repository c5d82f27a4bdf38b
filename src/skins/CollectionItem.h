// One skin button of the collection screen: the skin's icon, an outline while it is the
// selected skin, and a lock cover (and no taps) while the skin is locked.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace pn {

class CollectionItem final : public Component {
public:
    int32_t ItemId = 0;
    Ref<Button> _button;
    Ref<Image> _icon;  // the skin icon on the button
    Ref<Outline> outline;
    Ref<GameObject> _lockSurface;
    // On a locked pen: the padlock, or for the next pen to be won a note of when.
    Ref<GameObject> _padlock;
    Ref<GameObject> _winNote;
    Ref<Text> _winNoteText;

    bool IsActive() const { return _isActive; }
    void SetIcon(PictureRef picture);
    void SetSelected(bool selected);
    void SetSkinActive(bool active);
    // A locked pen says how it is won: in LEVELS levels when it is the next one, else a padlock.
    void ShowHowItIsWon(std::optional<int> levels);
    // The button's clicks as this item's id.
    Observable<int32_t> OnButtonTapped();

private:
    bool _isActive = false;
};

}  // namespace pn
