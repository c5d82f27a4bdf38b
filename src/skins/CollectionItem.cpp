// Collection item: icon, outline, lock.
#include "skins/CollectionItem.h"

#include <string>

#include "platform/ui/UiTexts.h"

namespace pn {

// Drives one skin button through Refs that may be unset; a setter skips a widget it does not find.
// SetSkinActive records the lock state that IsActive reports, while ShowHowItIsWon chooses what a
// locked pen displays. OnButtonTapped turns clicks into item ids for whoever subscribes.
void CollectionItem::SetIcon(PictureRef picture) {
    if (Image* icon = _icon.Get()) icon->SetSprite(std::move(picture));
}

void CollectionItem::SetSelected(bool selected) {
    if (Outline* o = outline.Get()) o->SetEnabled(selected);
}

void CollectionItem::SetSkinActive(bool active) {
    _isActive = active;
    if (GameObject* lock = _lockSurface.Get()) lock->SetActive(!active);
    if (Button* button = _button.Get()) button->SetInteractable(active);
}

void CollectionItem::ShowHowItIsWon(std::optional<int> levels) {
    // Padlock and note exclude each other: no value shows the padlock, and a value of 4 shows the
    // note with "4" filled into its text.
    if (GameObject* padlock = _padlock.Get()) padlock->SetActive(!levels);
    if (GameObject* note = _winNote.Get()) note->SetActive(levels.has_value());
    if (Text* text = _winNoteText.Get(); text && levels)
        text->SetText(*levels == 1
                          ? UiText("collection.win_next_level")
                          : UiText("collection.win_in_levels", {{"levels", std::to_string(*levels)}}));
}

Observable<int32_t> CollectionItem::OnButtonTapped() {
    const Button* button = _button.Get();
    if (!button) return {};
    Ref<CollectionItem> self(this);
    return button->OnClickAsObservable().Select([self](const Unit&) {
        // ItemId is read at the click, so an id assigned after subscribing still counts; -1 stands
        // for an item that is gone.
        const CollectionItem* item = self.Get();
        return item ? item->ItemId : int32_t{-1};
    });
}

}  // namespace pn
