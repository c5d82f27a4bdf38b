// Moving on to the next stage turns the page: the finished screen is captured onto the
// book's page, the next stage is set up beneath that sheet (a cover shows the capture for
// the one frame before the page is laid out), and the automatic turn carries the sheet
// away over the left edge. With no turn possible (none on the screen, one still busy, the
// book hidden) the set-up runs at once, so a level is never left unset.
// PageCornerGrab lets the player take the turning page by its corner and turn it by hand.
// Main thread only.
#pragma once

#include <functional>

#include "navigation/BookInfinity.h"
#include "navigation/StageFlip.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"

namespace pn {

class StagePageTurn final : public Component {
public:
    Ref<BookInfinity> book;
    Ref<StageFlip> flip;
    Ref<Image> cover;  // full screen, shows the capture until the page is laid out

    // Captures the screen, runs SET_UP beneath the captured sheet and turns it away.
    void TurnPage(std::function<void()> setUp);
    bool IsTurning() const;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetUpBeneath();
    void ShowMasks(bool shown);
    std::function<void()> _pendingSetUp;
};

// On the page's corner handle: a press while the page turns takes it over, the book's
// corner then follows the pointer, and letting go releases the page to finish or fall back.
class PageCornerGrab final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<BookInfinity> book;
    Ref<StageFlip> flip;
    Ref<Image> handle;  // the touch area, kept over the corner while a page is held
    float handleSize = 260;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    bool IsHeld() const { return _held; }

protected:
    void LateUpdate() override;

private:
    bool _held = false;
};

}  // namespace pn
