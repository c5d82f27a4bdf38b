// Turns the collection screen's pages: one page shows at a time; the arrow buttons and a
// horizontal swipe across the pages move to the neighbouring page, and the dots show where
// the player is. Drags that start on an item button reach the pager too, so a swipe works
// anywhere on the page. Each time the screen is shown it opens on the selected pen's page.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "skins/SkinImageSetter.h"

namespace pn {

class CollectionPager final : public Component,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    // A swipe this far (canvas units) turns the page.
    static constexpr float kSwipeDistance = 120;

    std::vector<Ref<GameObject>> pages;  // each carries its CollectionPage
    Ref<SkinImageSetter> registry;
    std::vector<Ref<Image>> dots;
    Ref<Button> previousBtn;
    Ref<Button> nextBtn;
    Color dotOn = Color::FromHex(0x8E6CC9FF);
    Color dotOff = Color::FromHex(0xD9CCE6FF);

    int CurrentPage() const { return _current; }
    // Shows page INDEX (clamped to the pages there are).
    void ShowPage(int index);

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    // The page holding the selected skin's item, or the current page when none does.
    int PageOfSelected() const;

    int _current = 0;
    float _dragStartX = 0;
};

}  // namespace pn
