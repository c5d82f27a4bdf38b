// Scroll view dragging, inertia and elastic ends.
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/GridLayoutGroup.h"

namespace pn {
namespace {

// How far content pulled OVER past an end moves: less and less the further it is pulled.
float RubberDelta(float over, float viewSize) {
    // Avoids dividing by a view without size.
    if (viewSize <= 0) return 0;
    // The result keeps the sign of OVER and stays below one view size: in a view of 100, a pull of
    // 100 moves about 35 and a pull of 1000 about 85.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward TARGET reached in about SMOOTH_TIME seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // A rational approximation of e^-x; it shrinks toward 0 for large x, so a long frame cannot
    // make the spring blow up.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // A step that would overshoot ends on the target with zero velocity, so the spring does not
    // swing back. DT must not be 0 here.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::ContentTransform() const {
    GameObject* object = content.Get();
    return object ? &object->Transform() : nullptr;
}

Rect ScrollRect::ViewBounds() const {
    return GetTransform().LocalRect();
}

// Takes the content's world corners into the view's space and boxes them, so scaled or turned
// content still gives an upright rectangle. Without content the result is empty.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = ContentTransform();
    if (!c) return {};
    const RectTransform& view = GetTransform();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner : c->WorldCorners()) {
        const Vec2 local = view.InverseTransformPoint(corner);
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view behaves as if it filled the view about its pivot.
    const Rect viewRect = ViewBounds();
    const Vec2 pivot = c->pivot;
    if (bounds.width < viewRect.width) {
        const float excess = viewRect.width - bounds.width;
        // In a view 100 wide, content 60 wide with pivot 0.5 is widened by 20 on each side.
        bounds.x -= excess * pivot.x;
        bounds.width = viewRect.width;
    }
    if (bounds.height < viewRect.height) {
        const float excess = viewRect.height - bounds.height;
        bounds.y -= excess * pivot.y;
        bounds.height = viewRect.height;
    }
    return bounds;
}

// Returns the correction that closes the gap at an end after the content has moved by DELTA, or
// zero on a disabled axis or when there is no gap. With the view at 0..100 and content at 0..300,
// a DELTA of 20 leaves a gap on the left and gives -20. ContentBounds is never smaller than the
// view, so both ends cannot gape at once.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    if (horizontal) {
        const float lo = bounds.x + delta.x, hi = bounds.x + bounds.width + delta.x;
        if (lo > view.x)
            offset.x = view.x - lo;
        else if (hi < view.x + view.width)
            offset.x = view.x + view.width - hi;
    }
    if (vertical) {
        const float lo = bounds.y + delta.y, hi = bounds.y + bounds.height + delta.y;
        if (hi < view.y + view.height)
            offset.y = view.y + view.height - hi;
        else if (lo > view.y)
            offset.y = view.y - lo;
    }
    return offset;
}

// For a view of 100 and content of 300 the range is 200, so content starting 50 before the view
// reads 0.25. Content that just fits reads 0, and content pulled past an end reads outside 0 to 1.
Vec2 ScrollRect::NormalizedPosition() const {
    const Rect bounds = ContentBounds();
    const Rect view = ViewBounds();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        const float range = contentSize - viewSize;
        return range <= 0 ? 0.0f : (viewMin - contentMin) / range;
    };
    return {axis(bounds.x, bounds.width, view.x, view.width),
            axis(bounds.y, bounds.height, view.y, view.height)};
}

void ScrollRect::ShiftContent(Vec2 by) {
    RectTransform* c = ContentTransform();
    if (!c) return;
    c->anchoredPosition += by;
    // Moves along with the content, so the difference LateUpdate turns into a velocity stays the
    // same.
    _previousPosition += by;
}

// A disabled axis keeps its present position whatever the caller computed for it.
void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = ContentTransform();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    c->anchoredPosition = position;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = {};
}

// Stores the starting points that OnDrag measures from. Working from the start, not from step to
// step, keeps the rubber band's damping from piling up over a drag.
void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* c = ContentTransform();
    if (!c || !IsActiveAndEnabled()) return;
    _pointerStartLocal = GetTransform().InverseTransformPoint(event.position);
    _contentStartPosition = c->anchoredPosition;
    _dragging = true;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* c = ContentTransform();
    if (!_dragging || !c || !IsActiveAndEnabled()) return;
    const Vec2 local = GetTransform().InverseTransformPoint(event.position);
    // The content's own frame may be scaled or turned against the view's; anchored positions
    // move in the parent's frame, so map the pointer movement into it.
    Vec2 delta = local - _pointerStartLocal;
    // Directly under the view the two frames already agree. Otherwise the movement goes through
    // world space, mapped as a vector because it is a distance and not a point.
    if (GameObject* parent = c->Owner().Parent(); parent && parent != &GetGameObject()) {
        const Affine2 toParent = parent->Transform().WorldToLocal() * GetTransform().LocalToWorld();
        delta = toParent.ApplyVector(delta);
    }
    Vec2 position = _contentStartPosition + delta;
    // CalculateOffset expects a move from where the content is now, hence the subtraction. Adding
    // the offset puts the content exactly at the end, and Elastic then gives back a damped part:
    // 100 past the end in a view of 100 shows as about 35.
    const Vec2 offset = CalculateOffset(position - c->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(position);
}

// Runs the motion after release, and during a drag measures the speed that the release will start
// with.
void ScrollRect::LateUpdate() {
    RectTransform* c = ContentTransform();
    if (!c) return;
    const float dt = static_cast<float>(GetEngine().Time().deltaTime);
    if (dt <= 0) return;
    // Items added or removed this frame change the content's height; the ends must be
    // judged against the new height, or a row added above would read as a pull past the
    // bottom end for one frame.
    if (auto* fitter = c->Owner().GetComponent<ContentSizeFitter>()) fitter->Fit();
    const Vec2 offset = CalculateOffset({});
    // While dragging, OnDrag alone places the content; the spring and the glide wait for the
    // release.
    if (!_dragging && (offset != Vec2{} || _velocity != Vec2{})) {
        Vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? position.x : position.y;
            float& v = axis == 0 ? _velocity.x : _velocity.y;
            const float o = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && o != 0) {
                // P + O is the position at the nearest end. The spring takes over the speed in V,
                // so a glide runs into the end without a jolt.
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the decay independent of the frame rate: at 0.135, two steps of
                // half a second each keep about 0.367, together 0.135.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            const Vec2 clampOffset = CalculateOffset(position - c->anchoredPosition);
            position += clampOffset;
        }
        SetContentPosition(position);
    }
    if (_dragging && inertia) {
        const Vec2 newVelocity = (c->anchoredPosition - _previousPosition) / dt;
        // Blending evens out jerky frames: a step of 0.016 s takes 16% of the new speed, and steps
        // of 0.1 s or more take all of it.
        _velocity = Vec2::Lerp(_velocity, newVelocity, std::min(dt * 10, 1.0f));
    }
    // Recorded after this frame's moves, so the next difference holds just what happens from here
    // on.
    _previousPosition = c->anchoredPosition;
}

}  // namespace pn
