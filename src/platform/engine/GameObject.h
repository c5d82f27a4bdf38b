// A scene object: a name, active flags, a place in the hierarchy, a rectangle transform,
// a layer, a tag and components. The engine owns it; everyone else holds Ref<GameObject>.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"

namespace pn {

class Component;
class Engine;
template <class T>
inline T* ComponentCast(Component* component);

class GameObject final : public Trackable {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Activating runs pending creation steps and enable steps; deactivating stops the
    // routines of every component below and runs disable steps.
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    const std::vector<GameObject*>& Children() const { return _children; }
    // Keeps the local layout values; the world position follows the new parent.
    void SetParent(GameObject* parent);
    // With WORLD_POSITION_STAYS, keeps where the object is in the world instead: its world
    // position, rotation, scale and size are the same under the new parent.
    void SetParent(GameObject* parent, bool worldPositionStays);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Direct child by name, or a path "a/b/c" of child names.
    GameObject* FindChild(std::string_view path) const;
    bool IsDescendantOf(const GameObject& ancestor) const;

    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    int layer = 0;
    std::string tag = "Untagged";

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (T* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (T* t = ComponentCast<T>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Asks the engine to destroy this object and its children at the end of the frame.
    void Destroy();
    bool IsDestroyRequested() const { return _destroyRequested; }
    // Keeps this root object when another scene is loaded.
    void DontDestroyOnLoad() { _surviveSceneLoad = true; }
    bool SurvivesSceneLoad() const { return _surviveSceneLoad; }

    // Runs ON_DESTROYED when this object is destroyed (subscriptions bound to its life).
    // The returned id takes it back with RemoveOnDestroyed.
    uint64_t OnDestroyed(std::function<void()> onDestroyed) {
        _onDestroyed.emplace_back(++_lastDestroyedId, std::move(onDestroyed));
        return _lastDestroyedId;
    }
    size_t OnDestroyedCount() const { return _onDestroyed.size(); }
    void RemoveOnDestroyed(uint64_t id) {
        std::erase_if(_onDestroyed, [id](const auto& entry) { return entry.first == id; });
    }

    Engine& GetEngine() const { return *_engine; }

private:
    friend class Engine;
    friend class RectTransform;
    void Attach(std::unique_ptr<Component> component);
    void RemoveChild(GameObject* child);

    Engine* _engine;
    uint64_t _number = 0;  // creation number: orders objects the way they were made
    std::string _name;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    bool _surviveSceneLoad = false;
    bool _creationPending = false;  // created inside a batch whose creation steps have not run yet
    bool _live = false;             // in the engine's live index: active in the hierarchy, not doomed
    bool _doomed = false;           // collected by the destruction under way
    bool _inRoots = false;          // in the engine's root index
    bool _inActiveRoots = false;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    RectTransform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::pair<uint64_t, std::function<void()>>> _onDestroyed;
    uint64_t _lastDestroyedId = 0;
};

}  // namespace pn
