// Tweens and sequences, advanced by the engine once a frame.
#include "platform/engine/Tween.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace pn {

// Eases progress values and moves tweens through time. The runner gives each playing tween the
// frame's seconds; Tween::Advance spends them on the delay first, calls Begin once, and passes the
// rest to Run. Run returns a negative number while unfinished, otherwise the unused time. A
// sequence hands that leftover to its next step, so no time is lost between steps.
float Evaluate(Ease ease, float t) {
    // The last frame usually overshoots the duration; clamping makes the tween end exactly on its
    // target.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            // Fast at first, then slowing: t = 0.5 gives 0.75 here and 0.875 with OutCubic.
            return 1 - (1 - t) * (1 - t);
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

void Tween::Play() {
    // The tween must already be owned by a shared_ptr, or shared_from_this throws.
    Engine::Current().Tweens().Add(shared_from_this());
}

double Tween::Advance(double dt) {
    if (!IsActive()) return dt;
    if (!TargetAlive()) {
        _killed = true;
        return -1;
    }
    double remaining = dt;
    // With a delay of 0.05 and 0.03 already waited, a frame of 0.03 uses 0.02 to end the delay and
    // runs the tween for 0.01.
    if (_delayElapsed < _delay) {
        const double wait = _delay - _delayElapsed;
        if (remaining < wait) {
            _delayElapsed += remaining;
            return -1;
        }
        _delayElapsed = _delay;
        remaining -= wait;
    }
    if (!_begun) {
        _begun = true;
        Begin();
    }
    const double leftover = Run(remaining);
    // A tween killed during Run does not complete, so its callback is not called.
    if (leftover < 0 || !IsActive()) return -1;
    _completed = true;
    if (_onComplete) _onComplete();
    return leftover;
}

double Tween::Run(double dt) {
    _elapsed += dt;
    // A zero duration goes straight to the end instead of dividing by zero.
    Apply(_duration <= 0 ? 1.0f : Evaluate(_ease, static_cast<float>(_elapsed / _duration)));
    return _elapsed >= _duration ? _elapsed - _duration : -1;
}

SequenceTween& SequenceTween::Append(Tween& tween) {
    _steps.push_back(tween.shared_from_this());
    return *this;
}

namespace {

class IntervalTween final : public Tween {
public:
    explicit IntervalTween(double seconds) : Tween(seconds) {}
};

class MoveTween final : public Tween {
public:
    MoveTween(GameObject& target, Vec2 to, double duration) : Tween(duration), _target(target), _to(to) {}

private:
    // Advance asks this before Begin and Apply, which is why they can dereference _target
    // unchecked.
    bool TargetAlive() const override { return static_cast<bool>(_target); }
    void Begin() override { _from = _target->Transform().WorldPosition(); }
    void Apply(float easedT) override {
        _target->Transform().SetWorldPosition(Vec2::Lerp(_from, _to, easedT));
    }

    Ref<GameObject> _target;
    Vec2 _from{};
    Vec2 _to;
};

}  // namespace

SequenceTween& SequenceTween::AppendInterval(double seconds) {
    return Append(std::make_shared<IntervalTween>(seconds));
}

double SequenceTween::Run(double dt) {
    // One long frame may finish several steps. An empty sequence completes at once.
    while (_current < _steps.size()) {
        Tween& step = *_steps[_current];
        const double leftover = step.Advance(dt);
        if (!step.IsComplete()) {
            if (!step.IsActive()) Kill();  // a step whose target died ends the sequence
            return -1;
        }
        ++_current;
        dt = leftover;
    }
    return dt;
}

void TweenRunner::Advance(double dt) {
    std::vector<TweenPtr> playing;
    // Callbacks may call Play during the loop; swapping the list out keeps that from invalidating
    // the iteration.
    playing.swap(_playing);
    for (auto& tween : playing) tween->Advance(dt);
    // Tweens started by completion callbacks were added to _playing meanwhile and begin next frame.
    for (auto& tween : playing)
        if (tween->IsActive()) _playing.push_back(std::move(tween));
}

namespace Tweens {

std::shared_ptr<Tween> Move(GameObject& target, Vec2 worldTo, double duration) {
    return std::make_shared<MoveTween>(target, worldTo, duration);
}

std::shared_ptr<SequenceTween> Sequence() {
    return std::make_shared<SequenceTween>();
}

}  // namespace Tweens

}  // namespace pn
