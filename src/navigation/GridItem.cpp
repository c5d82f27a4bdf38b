// Grid cell caption and marks.
#include "navigation/GridItem.h"

#include "platform/engine/GameObject.h"

namespace pn {
namespace {

// The marks' own active flags hold the checked, locked, next and thumbnail states: setters switch
// the object and read-outs ask it again, so a cell lacking a mark object reads false for it.
void ShowIfPresent(const Ref<GameObject>& mark, bool shown) {
    if (GameObject* object = mark.Get()) object->SetActive(shown);
}

bool Shown(const Ref<GameObject>& mark) {
    const GameObject* object = mark.Get();
    return object && object->ActiveSelf();
}

}  // namespace

// A clone starts with copies of the source's references; this points them at the clone's own
// children. A new Ref field needs a line here too.
void GridItem::RemapReferences(const CloneMap& map) {
    Button::RemapReferences(map);
    _title = map.Remap(_title);
    _check = map.Remap(_check);
    _lock = map.Remap(_lock);
    _next = map.Remap(_next);
    _thumbnail = map.Remap(_thumbnail);
    _thumbnailImage = map.Remap(_thumbnailImage);
}

void GridItem::SetTitle(const std::string& title) {
    if (Text* text = _title.Get()) text->SetText(title);
}

const std::string& GridItem::Title() const {
    static const std::string none;
    const Text* text = _title.Get();
    return text ? text->GetText() : none;
}

void GridItem::SetCheckState(bool isChecked) {
    ShowIfPresent(_check, isChecked);
}

void GridItem::SetLockState(bool isLocked) {
    ShowIfPresent(_lock, isLocked);
    // Applies even without a lock object.
    SetInteractable(!isLocked);
}

void GridItem::SetNextState(bool isNext) {
    ShowIfPresent(_next, isNext);
}

void GridItem::SetThumbnail(PictureRef picture) {
    Image* image = _thumbnailImage.Get();
    if (image) image->SetSprite(picture);
    // Needs both an image and a picture; a null picture also clears the image's old sprite.
    ShowIfPresent(_thumbnail, image && picture);
}

bool GridItem::HasThumbnail() const {
    return Shown(_thumbnail);
}

bool GridItem::IsNext() const {
    return Shown(_next);
}

bool GridItem::IsChecked() const {
    return Shown(_check);
}

bool GridItem::IsLocked() const {
    return Shown(_lock);
}

}  // namespace pn
