// Components: the behaviour attached to a scene object. The engine calls the steps in
// this order: Awake (on creation, or first activation), OnEnable, Start (once, before the
// first Update, after every Awake of the same scene load), Update, LateUpdate each frame,
// OnApplicationPause on pause and resume, OnDisable and OnDestroy at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace pn {

class GameObject;
class RectTransform;
class Engine;

// Source-to-copy map of one Instantiate call, so a copied component can point at the
// copies of the objects its template pointed at.
class CloneMap {
public:
    void Add(const Trackable* source, Trackable* copy) { _map[source] = copy; }
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return ref;
        auto it = _map.find(static_cast<const Trackable*>(target));
        return it == _map.end() ? ref : Ref<T>(dynamic_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Trackable*, Trackable*> _map;
};

// "pn::StageManager" -> "StageManager": class names as log lines print them.
std::string UnqualifiedTypeName(const std::type_info& type);

class Component : public Trackable {
public:
    Component() = default;
    // A copy belongs to no object yet and has run none of its steps.
    Component(const Component& other)
        : Trackable(other), _methods(other._methods), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_owner; }
    RectTransform& GetTransform() const;
    Engine& GetEngine() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return _started; }

    // Calls the method registered as METHOD after DELAY seconds of game time; dropped if
    // this component is gone by then.
    void Invoke(std::string_view method, double delay);
    void CancelInvoke();
    // Cancels only the pending calls of METHOD.
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    std::string TypeName() const;

    // How this component copies when its object is copied from a template; the default
    // is "it does not": Instantiate logs an error and leaves it out.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapReferences(const CloneMap&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Makes METHOD callable by name through Invoke. Member pointers keep copies safe.
    template <class T>
    void RegisterMethod(std::string name, void (T::*method)()) {
        _methods[std::move(name)] = [method](Component& self) { (static_cast<T&>(self).*method)(); };
    }

private:
    friend class Engine;
    friend class GameObject;
    GameObject* _owner = nullptr;
    std::unordered_map<std::string, std::function<void(Component&)>> _methods;
    bool _enabled = true;
    bool _awoken = false;
    bool _enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool _started = false;
    bool _destroyed = false;
    uint32_t _index = 0;     // place among its object's components
    bool _findable = false;  // in the engine's indexes (ComponentRegistry says when)
    bool _updating = false;
};

// Gives DERIVED a Clone made with its copy constructor.
template <class Derived, class Base = Component>
class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace pn

#include "platform/engine/GameObject.h"

namespace pn {
template <class T>
T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
}  // namespace pn
