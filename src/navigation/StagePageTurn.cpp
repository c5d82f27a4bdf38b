// The stage transition's page turn and the corner grab.
#include "navigation/StagePageTurn.h"

#include "platform/engine/Bind.h"

namespace pn {

// Lets a stage change happen beneath a turning page and lets the player take that page by its
// corner. TurnPage parks the set-up work and starts the flip; when the book reports the page
// captured, SetUpBeneath puts the snapshot on the cover and runs the work, and Update takes the
// cover away again. PageCornerGrab keeps a handle on the moving corner and passes the drag from
// StageFlip to the pointer.
void StagePageTurn::Start() {
    BookInfinity* b = book.Get();
    if (!b) return;
    GameObject& owner = GetGameObject();
    b->OnPageCaptured()
        .Subscribe(Bind(this,
                        [](StagePageTurn& turn) {
                            turn.ShowMasks(true);
                            turn.SetUpBeneath();
                        }))
        .AddTo(owner);
    const auto atRest = Bind(this, &StagePageTurn::ShowMasks, false);
    b->OnFlip().Subscribe(atRest).AddTo(owner);
    b->OnFallBack().Subscribe(atRest).AddTo(owner);
    ShowMasks(false);
}

void StagePageTurn::ShowMasks(bool shown) {
    // At rest nothing lies in the masks but the shadow on the uncovered page; hiding them
    // keeps the plain stage screen's frame what it was before any turn.
    if (BookInfinity* b = book.Get())
        for (const Ref<GameObject>& mask : {b->ClippingPlane, b->NextPageClip})
            if (GameObject* object = mask.Get()) object->SetActive(shown);
}

bool StagePageTurn::IsTurning() const {
    const StageFlip* f = flip.Get();
    return static_cast<bool>(_pendingSetUp) || (f && f->IsFlipping());
}

void StagePageTurn::TurnPage(std::function<void()> setUp) {
    StageFlip* f = flip.Get();
    BookInfinity* b = book.Get();
    const bool canTurn = f && b && !f->IsFlipping() && !_pendingSetUp && f->IsActiveAndEnabled() &&
                         b->IsActiveAndEnabled() && IsActiveAndEnabled();
    // When no turn can start, the set-up runs at once so the stage still changes. A request made
    // during a turn takes this path too; it is not queued.
    if (!canTurn) {
        if (setUp) setUp();
        return;
    }
    // Parked before the flip starts, so the work is in place whenever the capture arrives.
    _pendingSetUp = std::move(setUp);
    f->FlipRightPage();
}

void StagePageTurn::SetUpBeneath() {
    if (!_pendingSetUp) return;
    const BookInfinity* b = book.Get();
    if (Image* c = cover.Get(); c && b && b->Snapshot()) {
        c->SetSprite(b->Snapshot());
        c->GetGameObject().SetActive(true);
    }
    // Taken out and cleared before the call, so the work runs once and anything it calls here
    // finds nothing parked.
    auto setUp = std::move(_pendingSetUp);
    _pendingSetUp = nullptr;
    setUp();
}

void StagePageTurn::Update() {
    Image* c = cover.Get();
    const BookInfinity* b = book.Get();
    if (!c || !c->GetGameObject().ActiveSelf()) return;
    // Once the page is laid out it shows the capture itself.
    const BookPage* left = b ? b->Left.Get() : nullptr;
    // The cover bridges the gap between capture and the left page becoming active; it also goes if
    // the drag ends first.
    if (!b || !b->PageDragging() || (left && left->GetGameObject().ActiveSelf())) {
        c->GetGameObject().SetActive(false);
        c->SetSprite(nullptr);
    }
}

void StagePageTurn::OnDisable() {
    // A turn cut short must still set the next stage up.
    SetUpBeneath();
}

void PageCornerGrab::OnPointerDown(PointerEventData&) {
    BookInfinity* b = book.Get();
    if (!b || !b->PageDragging()) return;
    _held = true;
    // The automatic carrying is told to stop before the book accepts input, so the two do not both
    // move the page.
    if (StageFlip* f = flip.Get()) f->HandTookOver();
    b->interactable = true;
}

void PageCornerGrab::OnPointerUp(PointerEventData&) {
    // Only a press that was accepted during a drag may release the page.
    if (!_held) return;
    _held = false;
    if (BookInfinity* b = book.Get()) {
        b->interactable = false;
        b->ReleasePage();
    }
}

void PageCornerGrab::LateUpdate() {
    Image* h = handle.Get();
    const BookInfinity* b = book.Get();
    if (!h || !b) return;
    const bool grabbable = b->PageDragging();
    // At rest the handle takes no raycasts, so it does not block what lies behind it.
    h->raycastTarget = grabbable;
    if (!grabbable) return;
    const GameObject* panel = b->BookPanel.Get();
    // The corner is given in the panel's local space and needs converting to world space; without
    // a panel it is used unchanged.
    const Vec2 corner = panel ? panel->Transform().TransformPoint(b->Corner().XY()) : b->Corner().XY();
    h->GetTransform().SetWorldPosition(corner);
    h->GetTransform().SetSize({handleSize, handleSize});
}

}  // namespace pn
