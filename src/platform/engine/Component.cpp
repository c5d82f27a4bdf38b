// Component services that go through the engine: timed calls, routines, enabling.
#include "platform/engine/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/Bind.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace pn {

// Connects a component to its owner and engine: names for log lines, the enable and disable steps,
// calls by method name and routines. Timed calls live in the engine's timer list, where each
// carries its invoker and method name so that it can be found again.
std::string UnqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t template_start = name.find('<');
    // Searching back from the first '<' skips scopes inside template arguments:
    // "pn::Copyable<pn::A>" gives "Copyable<pn::A>".
    const size_t last_scope = name.rfind("::", template_start);
    return last_scope == std::string::npos ? name : name.substr(last_scope + 2);
}

RectTransform& Component::GetTransform() const {
    return _owner->Transform();
}

Engine& Component::GetEngine() const {
    return _owner->GetEngine();
}

std::string Component::TypeName() const {
    return UnqualifiedTypeName(typeid(*this));
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner && _owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (_owner) GetEngine().TrackComponent(*this);
    // Before Awake, or under an inactive object, only the flag changes. _enabledCalled keeps
    // OnEnable and OnDisable paired, and is set before the call so a nested SetEnabled sees it.
    if (!_awoken || !_owner->ActiveInHierarchy()) return;
    if (enabled && !_enabledCalled) {
        _enabledCalled = true;
        OnEnable();
    } else if (!enabled && _enabledCalled) {
        _enabledCalled = false;
        OnDisable();
    }
}

void Component::Invoke(std::string_view method, double delay) {
    auto it = _methods.find(std::string(method));
    if (it == _methods.end()) {
        Log::Error(TypeName() + " has no method " + std::string(method) + " to invoke");
        return;
    }
    Engine& engine = GetEngine();
    Engine::Timer timer{engine.Time().time + delay, 0, Ref<Trackable>(this), true, {}, this,
                        std::string(method)};
    // Holds a copy of the registered function and a Ref to this component, so a call due after its
    // destruction does nothing.
    timer.callback = Bind(this, it->second);
    engine.AddTimer(std::move(timer));
}

void Component::CancelInvoke() {
    auto& timers = GetEngine()._timers;
    // An owned timer with an empty owner counts as cancelled; the entry itself stays in the list.
    for (auto& timer : timers)
        if (timer.invoker == this) timer.owned = true, timer.owner.Reset();
}

void Component::CancelInvoke(std::string_view method) {
    for (auto& timer : GetEngine()._timers)
        if (timer.invoker == this && timer.method == method) timer.owned = true, timer.owner.Reset();
}

bool Component::IsInvoking(std::string_view method) const {
    // The owner test leaves out cancelled entries that are still listed.
    for (const auto& timer : GetEngine()._timers)
        if (timer.invoker == this && timer.owner && timer.method == method) return true;
    return false;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return GetEngine().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    GetEngine().StopRoutine(handle);
}

void Component::StopAllCoroutines() {
    GetEngine().StopRoutinesOf(*this);
}

}  // namespace pn
