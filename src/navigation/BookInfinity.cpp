// The page-curl book: set-up, the corner and fold geometry, the right-to-left layout,
// the turn start with its screen capture, release and the tweens to either end.
#include "navigation/BookInfinity.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Screen.h"
#include "platform/ui/EventSystem.h"

namespace pn {
namespace {

// Start measures the panel once into spine points, corners and radii, and the layouts rest on
// those values. While a page is held, Update eases the follow point f toward the pointer, and
// UpdateBookRTLToPoint turns f into a reachable corner c, a fold end _t1 and the placement of
// masks and pages. DragRightPageToPoint captures the screen before it shows the moving pages.
// ReleasePage then starts a tween that drives the same layout and ends in Flip or FallBack, which
// put the pages back under the panel.
float Distance2D(Vec3 a, Vec3 b) {
    return Vec2::Distance(a.XY(), b.XY());
}

GameObject* ObjectOf(const Ref<BookPage>& page) {
    BookPage* p = page.Get();
    return p ? &p->GetGameObject() : nullptr;
}

// The page's own rectangle: its Page object, or the page object itself when none is set.
GameObject* PageRectOf(const Ref<BookPage>& page) {
    BookPage* p = page.Get();
    if (!p) return nullptr;
    GameObject* rect = p->Page.Get();
    return rect ? rect : &p->GetGameObject();
}

// Re-parents keeping the world placement; skipped when either end is absent.
void MoveUnder(GameObject* object, GameObject* parent) {
    if (object && parent) object->SetParent(parent, true);
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void MakeFirstChild(GameObject* object) {
    if (object) object->SetSiblingIndex(0);
}

}  // namespace

float BookInfinity::ScaleFactor() const {
    return canvas.Get() ? Canvas::ScaleFactor() : 1.0f;
}

// The division by k brings output pixels back to canvas units before the panel's inverse
// transform: with k = 2, (200, 100) becomes (100, 50). Callers therefore multiply canvas positions
// by k first.
Vec3 BookInfinity::transformPoint(Vec3 global) const {
    const GameObject* panel = BookPanel.Get();
    const float k = ScaleFactor();
    const Vec2 world = global.XY() / k;
    return Vec3(panel ? panel->Transform().InverseTransformPoint(world) : world, 0);
}

Vec2 BookInfinity::PanelToWorld(Vec3 local) const {
    const GameObject* panel = BookPanel.Get();
    return panel ? panel->Transform().TransformPoint(local.XY()) : local.XY();
}

void BookInfinity::Start() {
    GameObject* panel = BookPanel.Get();
    if (!panel) return;
    const float k = ScaleFactor();
    const Vec2 size = panel->Transform().Size();
    const float W = size.x, Hp = size.y;
    const Vec3 p(panel->Transform().WorldPosition() * k, 0);
    SetShown(ObjectOf(Left), false);
    SetShown(ObjectOf(Right), false);
    sb = transformPoint(p + Vec3(0, -k * Hp / 2, 0));
    // The half width is one output pixel short of the panel's: W = 1080 at k = 1 gives 539.5.
    // radius1 and pw carry the same reduction, so the corner at rest lies on the first circle.
    ebr = transformPoint(p + Vec3((k * W - 1) / 2, -k * Hp / 2, 0));
    ebl = transformPoint(p + Vec3(-(k * W - 1) / 2, -k * Hp / 2, 0));
    st = transformPoint(p + Vec3(0, k * Hp / 2, 0));
    c = f = ebr;
    radius1 = Distance2D(sb, ebr);
    const float pw = (k * W - 1) / 2 / k;
    const float ph = k * Hp / k;
    radius2 = std::sqrt(pw * pw + ph * ph);
    // Both masks are longer than the page so that they still cover it when turned. With pw = 539.5
    // and ph = 1920 this one is 1348.75 by 2999, and the three below are 539.5 by 2243.7.
    if (GameObject* clip = ClippingPlane.Get()) clip->Transform().SetSize({2.5f * pw, 2 * pw + ph});
    for (const Ref<GameObject>& sized : {Shadow, ShadowLTR, NextPageClip})
        if (GameObject* object = sized.Get()) object->Transform().SetSize({pw, 0.6f * pw + ph});
}

void BookInfinity::Update() {
    if (pageDragging && interactable) UpdateBook();
}

void BookInfinity::UpdateBook() {
    const EventSystem* events = EventSystem::Current();
    if (!events) return;
    // The pointer that is down, else the mouse where it was last seen.
    const PointerEventData* pointer = events->Pointer(kMousePointerId);
    // The loop runs to the end, so with several fingers down the highest pressed id wins.
    for (int id : {0, 1, 2, 3, 4})
        if (const PointerEventData* touch = events->Pointer(id); touch && touch->pressed) pointer = touch;
    if (!pointer) return;
    const Vec3 target = transformPoint(Vec3(pointer->position * ScaleFactor(), 0));
    // The share of the remaining distance covered this frame: 1/60 s gives about 0.17, and a frame
    // of 0.1 s or longer reaches the pointer without overshooting.
    const float t = std::clamp(static_cast<float>(GetEngine().Time().deltaTime) * 10, 0.0f, 1.0f);
    f = f + (target - f) * t;
    if (mode == FlipModeInfinity::RightToLeft) UpdateBookRTLToPoint(f);
}

// Clamps to the spine-bottom circle first, then pulls the result onto the spine-top circle if it
// is still too far. f keeps the unclamped point, so later easing and tweens continue from there
// rather than from the corner.
Vec3 BookInfinity::Calc_C_Position(Vec3 followLocation) {
    f = followLocation;
    Vec3 corner = f;
    if (Distance2D(f, sb) >= radius1) {
        const float a = std::atan2(f.y - sb.y, f.x - sb.x);
        corner = sb + Vec3(radius1 * std::cos(a), radius1 * std::sin(a), 0);
    }
    if (Distance2D(corner, st) > radius2) {
        const float b = std::atan2(corner.y - st.y, corner.x - st.x);
        corner = st + Vec3(radius2 * std::cos(b), radius2 * std::sin(b), 0);
    }
    return {corner.x, corner.y, 0};
}

// Stops the fold's end at the spine when it would land on the other side from the book corner:
// with sb.x = 0 and the corner at 539.5, -30 becomes 0 while 200 stays.
float BookInfinity::normalizeT1X(float t1x, Vec3 bookCorner) const {
    if ((bookCorner.x < sb.x && sb.x < t1x) || (t1x < sb.x && sb.x < bookCorner.x)) return sb.x;
    return t1x;
}

float BookInfinity::Calc_T0_T1_Angle(Vec3 corner, Vec3 bookCorner, Vec3& t1) const {
    const Vec2 t0{(corner.x + bookCorner.x) / 2, (corner.y + bookCorner.y) / 2};
    const float theta = std::atan2(bookCorner.y - t0.y, bookCorner.x - t0.x);
    // The fold is the perpendicular bisector of the line between the two corners, and this is
    // where it meets the bottom edge. A corner pulled 200 left and 200 up puts t0 at (-100, 100)
    // from the book corner, so x1 is 200 left of it and the returned angle is -135 degrees.
    float x1 = t0.x - (bookCorner.y - t0.y) * std::tan(theta);
    x1 = normalizeT1X(x1, bookCorner);
    t1 = Vec3(x1, sb.y, 0);
    return std::atan2(sb.y - t0.y, x1 - t0.x) * kDegreesPerRadian;
}

void BookInfinity::UpdateBookRTLToPoint(Vec3 followLocation) {
    mode = FlipModeInfinity::RightToLeft;
    f = followLocation;
    GameObject* panel = BookPanel.Get();
    GameObject* clip = ClippingPlane.Get();
    GameObject* nextClip = NextPageClip.Get();
    GameObject* shadow = Shadow.Get();
    GameObject* left = ObjectOf(Left);
    GameObject* right = ObjectOf(Right);
    GameObject* rightNext = ObjectOf(RightNext);
    // The shadow is zeroed inside the mask, so it follows the mask to the fold. Only at the end
    // does it move to the right page, keeping that world placement.
    MoveUnder(shadow, clip);
    if (shadow && clip) {
        shadow->Transform().SetLocalPosition({0, 0});
        shadow->Transform().rotation = 0;
    }
    MoveUnder(right, clip);
    // Left and RightNext wait under the panel while the masks turn; otherwise they would be
    // dragged along. They go back under the masks once those are placed.
    MoveUnder(left, panel);
    MoveUnder(rightNext, panel);

    c = Calc_C_Position(followLocation);
    float a = Calc_T0_T1_Angle(c, ebr, _t1);
    // Folds angles of -90 and above back by half a turn, which leaves the fold line itself
    // unchanged: -135 stays and gives a mask angle of -45, while 135 becomes -45 and gives 45.
    if (a >= -90) a -= 180;
    const float clipAngle = a + 90;

    if (clip) {
        clip->Transform().pivot = {1, 0.35f};
        clip->Transform().SetWorldRotation(clipAngle);
        clip->Transform().SetWorldPosition(PanelToWorld(_t1));
    }
    if (right) {
        right->Transform().SetWorldPosition(PanelToWorld(c));
        // The sheet's bottom edge runs from the lifted corner to the fold's end, so that direction
        // is its rotation.
        right->Transform().SetWorldRotation(std::atan2(_t1.y - c.y, _t1.x - c.x) * kDegreesPerRadian);
    }
    if (nextClip) {
        nextClip->Transform().SetWorldRotation(clipAngle);
        nextClip->Transform().SetWorldPosition(PanelToWorld(_t1));
    }
    MoveUnder(rightNext, nextClip);
    MoveUnder(left, clip);
    if (left && clip) MakeFirstChild(left);
    MoveUnder(shadow, PageRectOf(Right));
}

Routine BookInfinity::DragRightPageToPoint(Vec3 point) {
    // Waits until the frame is finished, so the capture holds the complete picture.
    co_await EndOfFrame();
    mode = FlipModeInfinity::RightToLeft;
    pageDragging = true;
    f = point;
    // The previous turn's picture is let go here: only the newest capture is kept.
    _snapshot = Screen::CaptureFrame();
    if (BookPage* left = Left.Get())
        if (Image* image = left->Image.Get()) image->SetSprite(_snapshot);
    _pageCaptured.Fire();
    co_await EndOfFrame();
    if (GameObject* nextClip = NextPageClip.Get()) nextClip->Transform().pivot = {0, 0.12f};
    if (GameObject* clip = ClippingPlane.Get()) clip->Transform().pivot = {1, 0.35f};
    const GameObject* rightNext = ObjectOf(RightNext);
    const Vec2 rest = rightNext ? rightNext->Transform().WorldPosition() : PanelToWorld(sb);
    if (GameObject* left = ObjectOf(Left)) {
        left->SetActive(true);
        if (GameObject* page = PageRectOf(Left)) page->Transform().pivot = {0, 0};
        left->Transform().SetWorldPosition(rest);
        left->Transform().SetWorldRotation(0);
        MakeFirstChild(left);
    }
    if (GameObject* right = ObjectOf(Right)) {
        right->SetActive(true);
        right->Transform().SetWorldPosition(rest);
        right->Transform().SetWorldRotation(0);
    }
    MakeFirstChild(ObjectOf(LeftNext));
    if (enableShadowEffect) SetShown(Shadow.Get(), true);
    // Uses f rather than POINT, because Update may already have moved it during the wait above.
    UpdateBookRTLToPoint(f);
}

void BookInfinity::ReleasePage() {
    if (!pageDragging) return;
    // Cleared before the tween starts, so Update no longer pulls f toward the pointer against it.
    pageDragging = false;
    const float dL = Distance2D(c, ebl);
    const float dR = Distance2D(c, ebr);
    // Only right-to-left turns are started; ties turn forward.
    if (dR < dL)
        TweenBack();
    else
        TweenForward();
}

void BookInfinity::TweenForward() {
    StartCoroutine(TweenTo(ebl, kReleaseTweenSeconds, [this] { Flip(); }));
}

void BookInfinity::TweenBack() {
    StartCoroutine(TweenTo(ebr, kReleaseTweenSeconds, [this] { FallBack(); }));
}

Routine BookInfinity::TweenTo(Vec3 to, float duration, std::function<void()> onFinish) {
    // 0.15 s is six steps; the small allowance keeps a float duration from losing one.
    const int steps = static_cast<int>(static_cast<double>(duration) / kTweenStepSeconds + 1e-6);
    if (steps > 0) {
        // Fixed before the loop, since each layout call advances f. Six steps make five layouts
        // and leave f five sixths of the way; the finish callback then hides the pages instead of
        // drawing the last step. A duration below one step goes straight to the callback.
        const Vec3 displacement = (to - f) * (1.0f / static_cast<float>(steps));
        for (int i = 0; i < steps - 1; ++i) {
            UpdateBookRTLToPoint(f + displacement);
            co_await WaitForSeconds(kTweenStepSeconds);
        }
    }
    if (onFinish) onFinish();
}

void BookInfinity::Flip() {
    GameObject* panel = BookPanel.Get();
    MoveUnder(ObjectOf(LeftNext), panel);
    MoveUnder(ObjectOf(Left), panel);
    SetShown(ObjectOf(Left), false);
    SetShown(ObjectOf(Right), false);
    MoveUnder(ObjectOf(Right), panel);
    MoveUnder(ObjectOf(RightNext), panel);
    SetShown(Shadow.Get(), false);
    SetShown(ShadowLTR.Get(), false);
    // Fired last, so listeners find the pages hidden and back under the panel.
    _flipped.Fire();
}

void BookInfinity::FallBack() {
    GameObject* panel = BookPanel.Get();
    MoveUnder(ObjectOf(RightNext), panel);
    MoveUnder(ObjectOf(Right), panel);
    SetShown(ObjectOf(Left), false);
    SetShown(ObjectOf(Right), false);
    // TweenBack can be called without ReleasePage, so the drag is ended here too.
    pageDragging = false;
    _fellBack.Fire();
}

}  // namespace pn
