// The automatic page turn: the arc y(x) = (x - xc)^2 * (-h / xl^2), which is -h at both
// ends xc +- xl and 0 over the spine, walked in AnimationFramesCount timed steps.
#include "navigation/StageFlip.h"

#include <cmath>

#include "platform/engine/Bind.h"

namespace pn {

void StageFlip::Start() {
    if (!ControledBook.Get())
        if (BookInfinity* own = GetGameObject().GetComponent<BookInfinity>())
            ControledBook = Ref<BookInfinity>(own);
    BookInfinity* book = ControledBook.Get();
    if (!book || _listening) return;
    _listening = true;
    book->OnFlip().Subscribe(Bind(this, &StageFlip::PageFlipped)).AddTo(GetGameObject());
    // A page the hand let fall back ends the hand's turn; one the carrying let fall back
    // (a single step) leaves the driver busy, as the carrying never reached the spine.
    book->OnFallBack()
        .Subscribe(Bind(this,
                        [](StageFlip& flip) {
                            if (flip._handTookOver) flip.PageFlipped();
                        }))
        .AddTo(GetGameObject());
}

void StageFlip::PageFlipped() {
    isFlipping = false;
    _handTookOver = false;
}

void StageFlip::HandTookOver() {
    if (isFlipping) _handTookOver = true;
}

void StageFlip::FlipRightPage() {
    if (isFlipping) return;
    BookInfinity* book = ControledBook.Get();
    if (!book) return;
    isFlipping = true;
    _handTookOver = false;
    const Vec3 L = book->EndBottomLeft();
    const Vec3 R = book->EndBottomRight();
    const int N = AnimationFramesCount;
    const double frameTime = static_cast<double>(PageFlipTime) / N;
    const float xc = (R.x + L.x) * 0.5f;
    const float xl = (R.x - L.x) * 0.5f * 0.9f;
    const float h = std::abs(R.y) * 0.9f;
    const float dx = 2 * xl / static_cast<float>(N);
    StartCoroutine(Carry(*book, xc, xl, h, dx, frameTime, N));
}

Routine StageFlip::Carry(BookInfinity& book, float xc, float xl, float h, float dx, double frameTime,
                         int frames) {
    Ref<BookInfinity> bookRef(&book);
    auto arc = [=](float x) { return Vec3(x, (x - xc) * ((x - xc) * (-h / (xl * xl))), 0); };
    float x = xc + xl;
    co_await book.DragRightPageToPoint(arc(x));
    for (int i = 0; i < frames; ++i) {
        BookInfinity* b = bookRef.Get();
        if (!b || _handTookOver) co_return;
        b->UpdateBookRTLToPoint(arc(x));
        co_await WaitForSeconds(frameTime);
        x = x - dx;
    }
    if (BookInfinity* b = bookRef.Get(); b && !_handTookOver) b->ReleasePage();
}

}  // namespace pn
