// Pointer events of the UI event system: the data each handler receives, a raycast hit,
// and the handler interfaces a component implements to receive them. A handler is found
// on the widget under the pointer or on the nearest ancestor that implements it.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace pn {

class EventSystem;
class Graphic;

inline constexpr int kMousePointerId = -1;

// One widget under a pointer.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int layer = 0;
    // Where the pointer meets the widget's plane, in world units (the canvas has depth 0).
    Vec3 worldPosition;
    // Place in draw order; higher is drawn later (on top).
    int depth = 0;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    explicit PointerEventData(EventSystem& system, int id = kMousePointerId)
        : _system(&system), pointerId(id) {}

    EventSystem& System() const { return *_system; }
    // Every widget under this pointer, topmost first. While the event system delivers this
    // pointer's event, it is the raycast that event was found with (one raycast per event,
    // whoever asks); at other times a fresh raycast at `position`. Valid until the next
    // call or event.
    const std::vector<RaycastResult>& RaycastAll() const;

private:
    friend class EventSystem;
    EventSystem* _system;
    mutable std::vector<RaycastResult> _raycast;
    bool _delivering = false;  // _raycast holds the hits of the event being delivered

public:
    int pointerId;
    bool isTouch = false;
    // The pointer on the screen's canvas, world units with y up (the canvas is the screen).
    Vec2 position;
    // The same point in output pixels from the window's top-left corner.
    Vec2 pixelPosition;
    Vec2 delta;
    Vec2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    std::vector<Ref<GameObject>> hovered;
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace pn
