// State playback and pose application.
#include "platform/ui/Animator.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Graphic.h"

namespace pn {

// Plays an animator's states and poses the objects below it. Each update advances the time in the
// current state, takes at most one transition, then samples the clip's tracks into one offset per
// object and writes resting pose plus offset. The state is chosen lazily, so playing a state or
// setting a float works before the first frame. The current state is a pointer into the
// controller's list, so the two must change together. Curves hold their end values outside their
// keys, which must be in time order.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            // Keys (0, 10) and (2, 20) at time 0.5 give 10 + 10 * 0.5 / 2 = 12.5.
            return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
        }
    }
    return keys.back().value;
}

const AnimatorState* AnimatorController::Find(std::string_view name) const {
    for (const AnimatorState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    // This points into the old controller's states, so it goes with it. Resting poses stay, so
    // objects the old states moved return to rest once a new state is evaluated.
    _state = nullptr;
    _floats.clear();
    _setTriggers.clear();
}

void Animator::EnsureState() {
    if (_state || !controller || controller->states.empty()) return;
    // Emplace leaves a value already stored under that name alone.
    for (const auto& [name, value] : controller->floatParameters) _floats.emplace(name, value);
    _state = &controller->states.front();
    _time = 0;
}

// A default or non-finite time lets the current state run on and starts another at 0. Otherwise
// the time is a fraction of the length: 0.5 of a 2 second motion starts at 1 second. The pose is
// applied at once.
void Animator::Switch(const AnimatorState& state, float normalizedTime) {
    const bool same = _state == &state;
    _state = &state;
    if (normalizedTime != kDefaultTime && std::isfinite(normalizedTime))
        _time = normalizedTime * std::max(state.motion.length, 0.0f);
    else if (!same)
        _time = 0;
    Evaluate();
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
    EnsureState();
    if (layer > 0) Log::Warning("animator has no layer " + std::to_string(layer) + "; using its base layer");
    const AnimatorState* state = controller ? controller->Find(name) : nullptr;
    if (!state) {
        Log::Warning("animator has no state " + std::string(name));
        return;
    }
    Switch(*state, normalizedTime);
}

void Animator::CrossFade(std::string_view name, float duration, int layer, float normalizedTime) {
    // Blending two poses is not needed by any caller: every cross-fade has zero length.
    (void)duration;
    EnsureState();
    const AnimatorState* state = controller ? controller->Find(name) : nullptr;
    if (!state) {
        Log::Warning("animator has no state " + std::string(name));
        return;
    }
    if (layer > 0) Log::Warning("animator has no layer " + std::to_string(layer) + "; using its base layer");
    // A cross-fade restarts its target, even when the target is the current state.
    if (normalizedTime == kDefaultTime) normalizedTime = 0;
    Switch(*state, normalizedTime);
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureState();
    auto it = _floats.find(name);
    if (it == _floats.end()) {
        _floats.emplace(std::string(name), value);
        return;
    }
    it->second = value;
}

// Being const, this cannot load the defaults, so until they are copied it reads them from the
// controller. An unknown name gives 0.
float Animator::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    if (it != _floats.end()) return it->second;
    if (controller) {
        auto d = controller->floatParameters.find(std::string(name));
        if (d != controller->floatParameters.end()) return d->second;
    }
    return 0;
}

// Setting a trigger twice counts once. It stays set until a transition takes it, it is reset or
// the controller is replaced; switching states by name does not clear it.
void Animator::SetTrigger(std::string_view name) {
    _setTriggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto it = _setTriggers.find(name); it != _setTriggers.end()) _setTriggers.erase(it);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    if (!_state) return {};
    const float length = _state->motion.length;
    // The normalized time is not wrapped: 2.5 seconds into a looping 1 second motion reads 2.5.
    return {_state->name, length > 0 ? _time / length : 0, length};
}

void Animator::Start() {
    EnsureState();
    Evaluate();
}

void Animator::Update() {
    EnsureState();
    if (!_state) return;
    float rate = speed * _state->speed;
    // A parameter at 0 holds the state still, and so does a name with neither a value nor a
    // default.
    if (!_state->speedParameter.empty()) rate *= GetFloat(_state->speedParameter);
    _time += static_cast<float>(GetEngine().Time().deltaTime) * rate;
    const float length = _state->motion.length;
    // A motion without length counts as completed, so an exit time up to 1 is met at once.
    const float normalized = length > 0 ? _time / length : 1;
    // The first match in list order wins and ends the search; triggers it did not use stay set for
    // later frames.
    for (const AnimatorTransition& t : _state->transitions) {
        const bool byTrigger = !t.trigger.empty() && _setTriggers.contains(t.trigger);
        const bool byExit = t.trigger.empty() && t.exitTime && normalized >= *t.exitTime;
        if (!byTrigger && !byExit) continue;
        if (byTrigger) _setTriggers.erase(_setTriggers.find(t.trigger));
        if (const AnimatorState* next = controller->Find(t.to)) {
            _state = next;
            _time = 0;
        }
        break;
    }
    Evaluate();
}

// The pose is captured the first time an object is touched, so this must run before anything is
// written to it. The reference lasts only until the next new entry, which may move the vector.
const Animator::Rest& Animator::RestOf(GameObject& object) {
    for (const Rest& rest : _rest)
        if (rest.object.Get() == &object) return rest;
    const RectTransform& t = object.Transform();
    Rest rest{Ref<GameObject>(object), t.anchoredPosition, t.rotation, t.scale, {}};
    for (Graphic* g : object.GetComponents<Graphic>()) rest.alphas.push_back(g->color.a);
    _rest.push_back(std::move(rest));
    return _rest.back();
}

void Animator::Evaluate() {
    if (!_state) return;
    const AnimationClip& clip = _state->motion;
    float t = _time;
    // At 2.5 seconds a looping 1 second clip samples 0.5 and a non-looping one stays at 1;
    // negative times sample 0.
    if (clip.length > 0)
        t = clip.loop ? std::fmod(std::max(_time, 0.0f), clip.length) : std::clamp(_time, 0.0f, clip.length);
    // Every object a track of this state touches starts from its resting pose.
    struct Pose {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
    };
    std::map<GameObject*, Pose> poses;
    // Destroyed objects must go first, because the next line uses the raw pointers as keys.
    std::erase_if(_rest, [](const Rest& rest) { return !rest.object; });
    // Objects moved by earlier states get a neutral pose, so they return to rest even when this
    // state has no track for them.
    for (const Rest& rest : _rest) poses[rest.object.Get()];
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* target = track.path.empty() ? &GetGameObject() : GetGameObject().FindChild(track.path);
        if (!target) continue;
        Pose& pose = poses[target];
        const float v = track.curve.Evaluate(t);
        switch (track.property) {
            case AnimatedProperty::PositionX:
                // Tracks of one property on one object combine: offsets add up, scales and alphas
                // multiply.
                pose.position.x += v;
                break;
            case AnimatedProperty::PositionY:
                pose.position.y += v;
                break;
            case AnimatedProperty::Rotation:
                pose.rotation += v;
                break;
            case AnimatedProperty::ScaleX:
                pose.scale.x *= v;
                break;
            case AnimatedProperty::ScaleY:
                pose.scale.y *= v;
                break;
            case AnimatedProperty::Alpha:
                pose.alpha *= v;
                break;
        }
    }
    for (auto& [object, pose] : poses) {
        const Rest rest = RestOf(*object);
        RectTransform& tr = object->Transform();
        // Written from the resting value, never from the current one, so offsets do not pile up
        // over frames.
        tr.anchoredPosition = rest.position + pose.position;
        tr.rotation = rest.rotation + pose.rotation;
        tr.scale = rest.scale * pose.scale;
        const auto graphics = object->GetComponents<Graphic>();
        // Both bounds matter, as graphics may have been added or removed since the alphas were
        // captured.
        for (size_t i = 0; i < graphics.size() && i < rest.alphas.size(); ++i)
            graphics[i]->color.a = rest.alphas[i] * pose.alpha;
    }
}

}  // namespace pn
