// A small UI scene for tests: an engine with an event system, widgets placed by their
// centre in world units, pointer input fed straight into the event system, and a
// component that journals every pointer event it receives.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace pn::test {

class PointerJournal : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    explicit PointerJournal(std::vector<std::string>& journal) : _journal(&journal) {}

    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }

private:
    // "name.event@x,y" with the current raycast's world position, rounded to units.
    void Note(const char* what, const PointerEventData& e) {
        const Vec3 w = e.pointerCurrentRaycast.worldPosition;
        _journal->push_back(GetGameObject().Name() + "." + what + "@" +
                            std::to_string(static_cast<int>(std::lround(w.x))) + "," +
                            std::to_string(static_cast<int>(std::lround(w.y))));
    }
    std::vector<std::string>* _journal;
};

// Without the positions: "name.event".
inline std::vector<std::string> Events(const std::vector<std::string>& journal) {
    std::vector<std::string> events;
    for (const std::string& line : journal) events.push_back(line.substr(0, line.find('@')));
    return events;
}

class UiTestScene {
public:
    Engine engine{WallClock::Virtual({}), 7};
    EventSystem events{engine};

    // An image widget with its centre at CENTRE (world units) and SIZE.
    Image& Widget(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent);
        object.Transform().Place({0, 0}, {0, 0}, size);
        object.Transform().SetWorldPosition(centre);
        return object.AddComponent<Image>();
    }

    void Pointer(PointerPhase phase, Vec2 at, int id = kMousePointerId, bool touch = false) {
        events.Submit({id, phase, at, at, touch});
        events.ProcessQueued();
    }
    void Down(Vec2 at) { Pointer(PointerPhase::Down, at); }
    void Move(Vec2 at) { Pointer(PointerPhase::Move, at); }
    void Up(Vec2 at) { Pointer(PointerPhase::Up, at); }
    void Frame(double seconds = 1.0 / 60) { engine.Step(seconds); }

    std::vector<std::string> HitNames(Vec2 at) const {
        std::vector<std::string> names;
        for (const RaycastResult& hit : events.RaycastAll(at)) names.push_back(hit.gameObject->Name());
        return names;
    }
};

}  // namespace pn::test
