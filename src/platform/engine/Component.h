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
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/ComponentType.h"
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
    // The number of this component's exact type (see ComponentType.h), fixed when it is attached.
    uint32_t ExactTypeNumber() const {
        if (_typeNumber == 0) NoteExactType();
        return _typeNumber;
    }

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
    // Read from the finished object only: during a constructor typeid names a base.
    void NoteExactType() const { _typeNumber = component_type::NumberOf(typeid(*this)); }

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
    mutable uint32_t _typeNumber = 0;  // 0 until NoteExactType
};

namespace component_type {
// The first test of a component of this exact type for T: one dynamic_cast, remembered.
template <class T>
[[gnu::noinline]] T* FirstTest(Component& component, uint32_t exact) {
    std::vector<IsA>& answers = Answers<T>::byExactType;
    if (answers.size() <= exact) answers.resize(exact + 1, IsA::Unknown);
    T* cast = dynamic_cast<T*>(&component);
    answers[exact] = cast ? IsA::Yes : IsA::No;
    return cast;
}

template <class T>
[[gnu::always_inline]] inline IsA Answer(Component& component, uint32_t exact) {
    if constexpr (std::is_base_of_v<Component, T>)
        if (exact == Number<T>()) return IsA::Yes;
    const std::vector<IsA>& answers = Answers<T>::byExactType;
    if (exact < answers.size() && answers[exact] != IsA::Unknown) return answers[exact];
    return FirstTest<T>(component, exact) ? IsA::Yes : IsA::No;
}
}  // namespace component_type

// Whether COMPONENT is a T, as dynamic_cast would say: its exact type compared by number,
// any other answer read from the type table after its first dynamic_cast.
template <class T>
[[gnu::always_inline]] inline bool ComponentIs(const Component* component) {
    if (!component) return false;
    Component& c = const_cast<Component&>(*component);
    return component_type::Answer<std::remove_cv_t<T>>(c, c.ExactTypeNumber()) == component_type::IsA::Yes;
}

// COMPONENT as a T, or null: what dynamic_cast<T*> gives. A Component-derived T is then
// reached by a plain downcast; an interface (the event handlers) by a cross-cast, which
// only the matches pay for.
template <class T>
[[gnu::always_inline]] inline T* ComponentCast(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if (!ComponentIs<Plain>(component)) return nullptr;
    if constexpr (std::is_base_of_v<Component, Plain>)
        return static_cast<Plain*>(component);
    else
        return dynamic_cast<Plain*>(component);
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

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
