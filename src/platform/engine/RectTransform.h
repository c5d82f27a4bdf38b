// The rectangle transform of a scene object: where its rectangle sits inside the parent's
// (anchors, pivot, anchored position, size delta), rotated about z and scaled.
// World space is the 1080 x 1920 reference canvas with the origin at its lower-left
// corner and y upward; an object without a parent lays out against the canvas.
#pragma once

#include <array>

#include "platform/engine/Math.h"

namespace pn {

class GameObject;

inline constexpr Vec2 kCanvasSize{1080.0f, 1920.0f};

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : _owner(&owner) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};  // pivot's offset from the anchor reference point
    Vec2 sizeDelta{100.0f, 100.0f};
    float rotation = 0;  // degrees about z, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
    // A uniform factor that touch feedback (a button's press) multiplies in, kept apart from
    // scale so an animation that writes scale and a press never undo each other.
    float feedbackScale = 1.0f;

    // Size after anchors: the parent's size between the anchors plus sizeDelta.
    Vec2 Size() const;
    void SetSize(Vec2 size);  // adjusts sizeDelta so Size() becomes SIZE
    // The rectangle in the object's own space (the pivot is the origin).
    Rect LocalRect() const;

    // Where the pivot sits in the parent's own space.
    Vec2 LocalPosition() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 world);
    void SetLocalPosition(Vec2 local);

    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;
    // LocalRect and LocalToParent given the parent's LocalRect (the canvas for a root), for a
    // walk down the hierarchy that carries it instead of working it out again per object.
    Rect LocalRectWithin(const Rect& parentRect) const;
    Affine2 LocalToParentWithin(const Rect& parentRect) const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> WorldCorners() const;
    float WorldRotation() const;
    // Turns the object so its world rotation becomes DEGREES.
    void SetWorldRotation(float degrees);
    // The scales of the object and its ancestors multiplied (layouts here have no shear).
    Vec2 WorldScale() const;

    // Fills the parent (anchors 0..1, no offsets).
    void Stretch();
    // Anchors and pivot at one point of the parent, with a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});

    GameObject& Owner() const { return *_owner; }

private:
    friend class GameObject;
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    Vec2 AnchorReferenceWithin(const Rect& parentRect) const;
    GameObject* _owner;
};

// Inline: a raycast places every object it tests with these.
inline Rect RectTransform::LocalRectWithin(const Rect& parentRect) const {
    const Vec2 size = parentRect.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

inline Vec2 RectTransform::AnchorReferenceWithin(const Rect& parent) const {
    const Vec2 lo = parent.Min() + parent.Size() * anchorMin;
    const Vec2 hi = parent.Min() + parent.Size() * anchorMax;
    return Vec2::Lerp(lo, hi, 0) + (hi - lo) * pivot;
}

inline Affine2 RectTransform::LocalToParentWithin(const Rect& parent) const {
    // Translate * RotateDegrees * Scale, multiplied out: the same numbers, fewer operations.
    const Affine2 turn = Affine2::RotateDegrees(rotation);
    const Vec2 s = scale * feedbackScale;
    const Vec2 t = AnchorReferenceWithin(parent) + anchoredPosition;
    return {turn.a * s.x, turn.b * s.x, turn.c * s.y, turn.d * s.y, t.x, t.y};
}

}  // namespace pn
