// Rectangle layout: a child's rectangle is placed against its parent's rectangle, or
// against the canvas for a root object.
#include "platform/engine/RectTransform.h"

#include "platform/engine/GameObject.h"

namespace pn {

// Turns anchors, pivot, offsets and scale into rectangles, positions and matrices, and back.
// Nothing is cached: queries that need the parent's size go through ParentRect, which works out
// each ancestor's rectangle up to the canvas, so an ancestor's change shows at the next call. The
// setters solve the same sums backwards for the parent as it is now.
Rect RectTransform::ParentRect() const {
    if (const GameObject* parent = _owner->Parent()) return parent->Transform().LocalRect();
    return {0, 0, kCanvasSize.x, kCanvasSize.y};
}

Vec2 RectTransform::Size() const {
    const Vec2 parentSize = ParentRect().Size();
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

// The inverse of Size: with a 1080 wide parent and anchors 0 to 1, a width of 1000 stores
// sizeDelta.x = -80.
void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - ParentRect().Size() * (anchorMax - anchorMin);
}

Rect RectTransform::LocalRect() const {
    return LocalRectWithin(ParentRect());
}

Vec2 RectTransform::AnchorReference() const {
    return AnchorReferenceWithin(ParentRect());
}

Vec2 RectTransform::LocalPosition() const {
    return AnchorReference() + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 local) {
    anchoredPosition = local - AnchorReference();
}

Affine2 RectTransform::LocalToParent() const {
    return LocalToParentWithin(ParentRect());
}

Affine2 RectTransform::LocalToWorld() const {
    Affine2 m = LocalToParent();
    // Ancestors multiply on the left, so a point passes through the object's own transform first
    // and the root's last.
    for (const GameObject* p = _owner->Parent(); p; p = p->Parent()) m = p->Transform().LocalToParent() * m;
    return m;
}

Vec2 RectTransform::WorldPosition() const {
    return LocalToWorld().Apply({0, 0});
}

void RectTransform::SetWorldPosition(Vec2 world) {
    const GameObject* parent = _owner->Parent();
    // A root's parent space is already world space, so its position needs no conversion.
    const Vec2 local = parent ? parent->Transform().WorldToLocal().Apply(world) : world;
    SetLocalPosition(local);
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    const Affine2 m = LocalToWorld();
    const Rect r = LocalRect();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

float RectTransform::WorldRotation() const {
    float total = rotation;
    for (const GameObject* p = _owner->Parent(); p; p = p->Parent()) total += p->Transform().rotation;
    return total;
}

void RectTransform::SetWorldRotation(float degrees) {
    const GameObject* parent = _owner->Parent();
    // Angles are not wrapped: 10 degrees under a parent at 350 stores -340.
    rotation = degrees - (parent ? parent->Transform().WorldRotation() : 0.0f);
}

Vec2 RectTransform::WorldScale() const {
    Vec2 total = scale;
    // feedbackScale is left out here, while LocalToWorld includes it.
    for (const GameObject* p = _owner->Parent(); p; p = p->Parent()) total = total * p->Transform().scale;
    return total;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    // Coinciding anchors cancel the parent's size term, so the size stays fixed when the parent
    // resizes.
    anchorMin = anchorMax = anchor;
    pivot = pivotAt;
    anchoredPosition = position;
    sizeDelta = size;
}

}  // namespace pn
