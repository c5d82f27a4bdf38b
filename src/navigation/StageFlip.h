// Turns a page-curl book's page by itself: on request it lifts the right page's bottom
// corner and carries it along a parabola over the spine in a set number of timed steps,
// then releases it so the book completes the turn. Requests during a turn are ignored.
// A player who grabs the corner while it turns takes the turn over: the carrying stops,
// and the turn is over when the book has come to rest either way.
// Main thread only; the carrying is a routine of this component.
#pragma once

#include "navigation/BookInfinity.h"

namespace pn {

class StageFlip final : public Component {
public:
    // Scene values.
    float PageFlipTime = 1;           // seconds for the carried part of a turn
    Ref<BookInfinity> ControledBook;  // when not set, the book on the same object
    int AnimationFramesCount = 40;

    // Starts an automatic right-to-left turn unless one is under way.
    void FlipRightPage();
    bool IsFlipping() const { return isFlipping; }
    // The player has taken the page: the carrying stops and leaves the turn to the hand.
    void HandTookOver();

protected:
    void Start() override;

private:
    Routine Carry(BookInfinity& book, float xc, float xl, float h, float dx, double frameTime, int frames);
    void PageFlipped();

    bool isFlipping = false;
    bool _handTookOver = false;
    bool _listening = false;
};

}  // namespace pn
