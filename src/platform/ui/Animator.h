// Animators: named states whose motion is data (key-framed tracks of position, rotation,
// scale and alpha, relative to the object's resting pose), played on one layer at a speed
// set by the animator, the state and optionally a float parameter; triggers and exit
// times move between states; a cross-fade of zero length switches at once.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace pn {

struct Keyframe {
    float time = 0;  // seconds
    float value = 0;
};

// Linear between keys; constant before the first and after the last.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    float Evaluate(float time) const;
};

enum class AnimatedProperty {
    PositionX,  // added to the resting anchored position
    PositionY,
    Rotation,  // degrees, added to the resting rotation
    ScaleX,    // multiplies the resting scale
    ScaleY,
    Alpha,  // multiplies the graphics' resting colour alpha
};

struct AnimationTrack {
    std::string path;  // child path below the animator's object, "" for the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve;
};

struct AnimationClip {
    float length = 1;  // seconds
    bool loop = true;
    std::vector<AnimationTrack> tracks;
};

struct AnimatorTransition {
    std::string to;
    std::string trigger;            // taken when this trigger is set ("" for none)
    std::optional<float> exitTime;  // taken once the state's normalized time reaches it
};

struct AnimatorState {
    std::string name;
    AnimationClip motion;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed ("" for none)
    std::vector<AnimatorTransition> transitions;
};

// The states (the first is the default) and parameters with their defaults.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::map<std::string, float> floatParameters;
    std::set<std::string> triggers;

    const AnimatorState* Find(std::string_view name) const;
};

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0;  // 1 per completed play of the motion
    float length = 0;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Copyable<Animator> {
public:
    // Start from the state's own start, or go on from the current time when it is already playing.
    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    // A copy starts afresh: resting poses belong to the objects of the original.
    Animator(const Animator& other) : Copyable(other), controller(other.controller), speed(other.speed) {}

    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;

    void SetController(std::shared_ptr<const AnimatorController> c);
    // LAYER -1 or 0 (this animator has one layer); an unknown state logs a warning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kDefaultTime);
    void CrossFade(std::string_view state, float duration, int layer = -1,
                   float normalizedTime = kDefaultTime);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Applies the current pose now (the engine does it every frame).
    void Evaluate();

protected:
    void Start() override;
    void Update() override;

private:
    struct Rest {
        Ref<GameObject> object;
        Vec2 position;
        float rotation;
        Vec2 scale;
        std::vector<float> alphas;
    };
    void EnsureState();
    void Switch(const AnimatorState& state, float normalizedTime);
    const Rest& RestOf(GameObject& object);

    const AnimatorState* _state = nullptr;
    float _time = 0;  // seconds into the current state
    std::map<std::string, float, std::less<>> _floats;
    std::set<std::string, std::less<>> _setTriggers;
    std::vector<Rest> _rest;  // resting poses of every object a state has moved
};

}  // namespace pn
