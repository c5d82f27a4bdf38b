// Collection pager: arrows, swipes and dots.
#include "skins/CollectionPager.h"

#include <algorithm>

#include "platform/engine/Bind.h"
#include "skins/CollectionPage.h"

namespace pn {

// Keeps one page active and derives the dots and arrows from the same index. Arrows, swipes and
// the opening of the screen all go through ShowPage, which clamps the index, so callers may pass
// _current - 1 or _current + 1 unchecked.
void CollectionPager::Start() {
    if (Button* previous = previousBtn.Get())
        previous->OnClick()
            .Subscribe(Bind(this, [](CollectionPager& p) { p.ShowPage(p._current - 1); }))
            .AddTo(GetGameObject());
    if (Button* next = nextBtn.Get())
        next->OnClick()
            .Subscribe(Bind(this, [](CollectionPager& p) { p.ShowPage(p._current + 1); }))
            .AddTo(GetGameObject());
    ShowPage(_current);
}

void CollectionPager::OnEnable() {
    ShowPage(PageOfSelected());
}

int CollectionPager::PageOfSelected() const {
    const SkinImageSetter* skins = registry.Get();
    if (!skins) return _current;
    for (size_t i = 0; i < pages.size(); ++i) {
        const GameObject* object = pages[i].Get();
        const CollectionPage* page = object ? object->GetComponent<CollectionPage>() : nullptr;
        if (!page) continue;
        // The first page in list order with a matching ItemId wins. An item that still has the
        // default id 0 matches skin 0.
        for (const Ref<CollectionItem>& item : page->Items())
            if (const CollectionItem* it = item.Get(); it && it->ItemId == skins->SelectedSkinId())
                return static_cast<int>(i);
    }
    return _current;
}

void CollectionPager::ShowPage(int index) {
    const int count = static_cast<int>(pages.size());
    // An empty list is handled apart because clamp needs its lower bound not to exceed the upper
    // one, and count - 1 would be -1.
    _current = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    for (int i = 0; i < count; ++i)
        if (GameObject* page = pages[static_cast<size_t>(i)].Get()) page->SetActive(i == _current);
    for (size_t i = 0; i < dots.size(); ++i)
        if (Image* dot = dots[i].Get()) dot->color = static_cast<int>(i) == _current ? dotOn : dotOff;
    if (Button* previous = previousBtn.Get()) previous->GetGameObject().SetActive(_current > 0);
    if (Button* next = nextBtn.Get()) next->GetGameObject().SetActive(_current + 1 < count);
}

void CollectionPager::OnBeginDrag(PointerEventData& event) {
    // Measured from the press point, so movement made before the drag began counts too.
    _dragStartX = event.pressPosition.x;
}

// Pages do not follow the finger; the turn is decided once, on release.
void CollectionPager::OnDrag(PointerEventData&) {}

void CollectionPager::OnEndDrag(PointerEventData& event) {
    const float moved = event.position.x - _dragStartX;
    // Swiping left brings the next page in from the right.
    if (moved <= -kSwipeDistance) ShowPage(_current + 1);
    // Pressing at 500 and releasing at 370 gives -130 and turns forward; releasing at 400 gives
    // -100 and turns nothing.
    if (moved >= kSwipeDistance) ShowPage(_current - 1);
}

}  // namespace pn
