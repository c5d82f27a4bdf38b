// The UI event system: pointer input queued by the front end (mouse, touch or script) is
// turned into enter, exit, down, up, click and drag events at the start of the frame
// (the engine's input step), each delivered to the widget under the pointer or the
// nearest ancestor that handles it. RaycastAll lists every raycast-target widget under a
// point, topmost first. One event system is current at a time.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/PointerEvents.h"

namespace pn {

class Engine;

enum class PointerPhase { Down, Move, Up, Cancel };

// One pointer event from the front end.
struct PointerInput {
    int pointerId = kMousePointerId;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;       // canvas units, y up
    Vec2 pixelPosition;  // output pixels, y down
    bool isTouch = false;
};

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    // Movement (canvas units) a press must make before dragging begins.
    float dragThreshold = 10;

    void Submit(const PointerInput& input) { _queue.push_back(input); }
    // Delivers the queued input in order, the last of consecutive moves of one pointer
    // only; the engine's input step calls it.
    void ProcessQueued();
    size_t QueuedCount() const { return _queue.size(); }

    void RaycastAll(const PointerEventData& event, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vec2 canvasPosition) const;

    // The state of pointer ID, or null when it is not known (a lifted finger is forgotten).
    const PointerEventData* Pointer(int id) const;
    bool IsPointerPressed() const;

private:
    void Process(const PointerInput& input);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);

    Engine& _engine;
    EventSystem* _previous;
    std::deque<PointerInput> _queue;
    std::map<int, std::unique_ptr<PointerEventData>> _pointers;
};

// The nearest object from OBJECT upward with an active, enabled component implementing I.
template <class I>
GameObject* GetEventHandler(GameObject* object) {
    for (; object; object = object->Parent()) {
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components())
            if (ComponentIs<I>(component.get()) && component->IsActiveAndEnabled()) return object;
    }
    return nullptr;
}

}  // namespace pn
