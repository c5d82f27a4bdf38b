// Pointer event delivery and raycasting.
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SceneWalk.h"

namespace pn {
namespace {

EventSystem* g_currentEventSystem = nullptr;

// Calls HANDLER on every active, enabled component of TARGET implementing I; returns
// whether there was one. A handler may destroy or deactivate things: components are
// re-checked through references before each call.
template <class I, class F>
bool Execute(GameObject* target, F&& handler) {
    if (!target || !target->ActiveInHierarchy()) return false;
    // Each receiver with its I face, found once: the reference says whether it still lives.
    std::vector<std::pair<Ref<Component>, I*>> receivers;
    for (const auto& component : target->Components())
        if (I* face = ComponentCast<I>(component.get())) receivers.emplace_back(component.get(), face);
    bool handled = false;
    for (const auto& [ref, face] : receivers) {
        const Component* component = ref.Get();
        if (!component || !component->IsActiveAndEnabled()) continue;
        handler(*face);
        handled = true;
    }
    return handled;
}

// Delivers to the nearest handler upward from OBJECT; returns the object that took it.
template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& handler) {
    GameObject* target = GetEventHandler<I>(object);
    if (target) Execute<I>(target, handler);
    return target;
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

const std::vector<RaycastResult>& PointerEventData::RaycastAll() const {
    if (!_delivering) {
        _raycast.clear();
        _system->RaycastAll(*this, _raycast);
    }
    return _raycast;
}

EventSystem::EventSystem(Engine& engine) : _engine(engine), _previous(g_currentEventSystem) {
    g_currentEventSystem = this;
}

EventSystem::~EventSystem() {
    if (g_currentEventSystem == this) g_currentEventSystem = _previous;
}

EventSystem* EventSystem::Current() {
    return g_currentEventSystem;
}

const PointerEventData* EventSystem::Pointer(int id) const {
    auto it = _pointers.find(id);
    return it == _pointers.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerPressed() const {
    return std::any_of(_pointers.begin(), _pointers.end(), [](const auto& p) { return p.second->pressed; });
}

void EventSystem::RaycastAll(const PointerEventData& event, std::vector<RaycastResult>& results) const {
    for (RaycastResult& hit : RaycastAll(event.position)) results.push_back(std::move(hit));
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 point) const {
    std::vector<RaycastResult> hits;
    // The path from a root down to the object being visited. An object's place (its
    // local-to-world matrix and its rectangle) follows from its parent's, so it is worked out
    // on the way down, and only for objects that hit-test something and those above them:
    // the placed objects are always the first ones of the path.
    struct Placement {
        Affine2 toWorld;
        Rect rect;
    };
    std::vector<const GameObject*> path;
    std::vector<Placement> placements;
    constexpr size_t kUsualDepth = 16;
    path.reserve(kUsualDepth);
    placements.reserve(kUsualDepth);
    auto placeUpTo = [&](size_t index) -> const Placement& {
        while (placements.size() <= index) {
            const Placement parent = placements.empty()
                                         ? Placement{Affine2{}, {0, 0, kCanvasSize.x, kCanvasSize.y}}
                                         : placements.back();
            const RectTransform& transform = path[placements.size()]->Transform();
            placements.push_back({parent.toWorld * transform.LocalToParentWithin(parent.rect),
                                  transform.LocalRectWithin(parent.rect)});
        }
        return placements[index];
    };
    // Masks above the object being visited: a hit counts only inside every one of them, and
    // the point is the same all the way, so each mask is tested once, when it is entered.
    struct Mask {
        const GameObject* object;
        bool containsPoint;
    };
    std::vector<Mask> masks;
    int masksMissed = 0;
    int depth = 0;
    auto enter = [&](GameObject& object) {
        path.push_back(&object);
        std::optional<Vec2> local;  // the point in the object's space, once something needs it
        auto localPoint = [&] {
            if (!local) local = placeUpTo(path.size() - 1).toWorld.Inverse().Apply(point);
            return *local;
        };
        const RectMask2D* mask = nullptr;
        for (const auto& component : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (!graphic) {
                if (!mask) mask = ComponentCast<const RectMask2D>(component.get());
                continue;
            }
            if (!graphic->Enabled() || !graphic->raycastTarget) continue;
            ++depth;
            if (masksMissed > 0) continue;
            const Vec2 inObject = localPoint();  // places the object first
            if (!graphic->HitTestLocal(inObject, placements.back().rect)) continue;
            hits.push_back(
                {Ref<GameObject>(object), Ref<Graphic>(graphic), object.layer, Vec3(point, 0), depth});
        }
        // The object's own graphics lie outside its mask; its children inside.
        if (mask && mask->Enabled()) {
            const Vec2 inMask = localPoint();  // places the object first
            const bool contains = placements.back().rect.Contains(inMask);
            masks.push_back({&object, contains});
            if (!contains) ++masksMissed;
        }
    };
    auto leave = [&](GameObject& object) {
        path.pop_back();
        if (placements.size() > path.size()) placements.pop_back();
        if (!masks.empty() && masks.back().object == &object) {
            if (!masks.back().containsPoint) --masksMissed;
            masks.pop_back();
        }
    };
    for (GameObject* root : RootsInDrawOrder(_engine)) WalkSubtree(*root, enter, leave);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::ProcessQueued() {
    // Handlers may submit more input (scripts do not, but tests might); take a batch.
    std::deque<PointerInput> batch;
    batch.swap(_queue);
    for (size_t i = 0; i < batch.size(); ++i) {
        // A pointer moves once a frame: of several moves in a row only the last counts, so
        // a fast mouse gives one drag a frame, as touch screens and scripts do.
        const PointerInput& input = batch[i];
        if (input.phase == PointerPhase::Move && i + 1 < batch.size() &&
            batch[i + 1].phase == PointerPhase::Move && batch[i + 1].pointerId == input.pointerId)
            continue;
        Process(input);
    }
}

void EventSystem::Process(const PointerInput& input) {
    auto& slot = _pointers[input.pointerId];
    if (!slot) slot = std::make_unique<PointerEventData>(*this, input.pointerId);
    PointerEventData& data = *slot;
    data.isTouch = input.isTouch;
    data.delta = input.position - data.position;
    data.position = input.position;
    data.pixelPosition = input.pixelPosition;
    // Handlers of this event reading data.RaycastAll() share this raycast.
    data._raycast = RaycastAll(input.position);
    data.pointerCurrentRaycast = data._raycast.empty() ? RaycastResult{} : data._raycast.front();
    data._delivering = true;

    switch (input.phase) {
        case PointerPhase::Down:
            if (data.pressed) Release(data, true);  // a lost release: end the old press first
            Press(data);
            break;
        case PointerPhase::Move:
            HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
            if (data.pressed) Drag(data);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (data.pressed) Release(data, input.phase == PointerPhase::Cancel);
            if (data.isTouch) {
                HandleEnterExit(data, nullptr);
                _pointers.erase(input.pointerId);
            } else {
                HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
            }
            break;
    }
    // DATA is gone if a lifted finger was forgotten.
    if (auto it = _pointers.find(input.pointerId); it != _pointers.end()) it->second->_delivering = false;
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.pressed = true;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    HandleEnterExit(data, over);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(over, [&](auto& h) { h.OnPointerDown(data); });
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over);
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(),
                                             [&](auto& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || data.delta == Vec2{}) return;
    if (!data.dragging) {
        const bool far = Vec2::Distance(data.pressPosition, data.position) >= dragThreshold;
        if (data.useDragThreshold && !far) return;
        Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A press on one widget that became a drag of another is no longer a press or a click.
    if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](auto& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool cancelled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data); });
    if (!cancelled && press && data.eligibleForClick && GetEventHandler<IPointerClickHandler>(over) == press)
        Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](auto& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.Reset();
    data.pressed = false;
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        const std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& object : hovered)
            Execute<IPointerExitHandler>(object.Get(), [&](auto& h) { h.OnPointerExit(data); });
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* t = data.pointerEnter.Get(); t && t != common; t = t->Parent()) {
        Execute<IPointerExitHandler>(t, [&](auto& h) { h.OnPointerExit(data); });
        std::erase(data.hovered, Ref<GameObject>(t));
    }
    data.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->Parent()) {
        Execute<IPointerEnterHandler>(t, [&](auto& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(t);
    }
}

}  // namespace pn
