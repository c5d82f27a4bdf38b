// A scroll view: its rectangle is the view, and a content child follows drags along the
// enabled axes; released, the content glides on with inertia and springs back when
// pulled past an end (elastic). Subclasses may override the drag handlers and call these,
// and may shift the content to make up for items they add or remove (ShiftContent).
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

namespace pn {

class ScrollRect : public Copyable<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second

    void RemapReferences(const CloneMap& map) override { content = map.Remap(content); }

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }
    // The content's rectangle in the view's own space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // 0 at the bottom (or left) end, 1 at the top (or right) end.
    Vec2 NormalizedPosition() const;
    // Moves the content by BY to make up for a change of its own layout, not as a scroll:
    // the velocity measured from the content's movement does not see the jump, so a glide
    // or a drag's release carries on at the speed it had.
    void ShiftContent(Vec2 by);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* ContentTransform() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);

    bool _dragging = false;
    Vec2 _velocity;
    Vec2 _pointerStartLocal;
    Vec2 _contentStartPosition;
    Vec2 _previousPosition;
};

}  // namespace pn
