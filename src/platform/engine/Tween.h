// Tweens: moves of a scene object in world space, chained into sequences with delays,
// eased, with completion callbacks. The engine advances every playing tween once a frame
// (after routines, before late steps). A tween whose object is destroyed stops silently.
//
//   auto seq = Tweens::Sequence();
//   seq->Append(Tweens::Move(diamond, burstTo, 0.4)->SetEase(Ease::OutQuad));
//   seq->Append(Tweens::Move(diamond, target, 0.7)->SetDelay(0.05).SetEase(Ease::OutCubic)
//                   .OnComplete([] { ... }));
//   seq->Play();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace pn {

class GameObject;

enum class Ease { Linear, OutQuad, OutCubic };
float Evaluate(Ease ease, float t);

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease) {
        _ease = ease;
        return *this;
    }
    Tween& SetDelay(double seconds) {
        _delay = seconds;
        return *this;
    }
    Tween& OnComplete(std::function<void()> onComplete) {
        _onComplete = std::move(onComplete);
        return *this;
    }

    // Hands the tween to the engine's runner; a tween appended to a sequence is played by it.
    void Play();
    // Stops without completing.
    void Kill() { _killed = true; }
    bool IsActive() const { return !_killed && !_completed; }
    bool IsComplete() const { return _completed; }

    // Advances by DT seconds; returns the time left over once complete, negative while running.
    double Advance(double dt);

protected:
    explicit Tween(double duration) : _duration(duration) {}
    // Runs DT seconds past the delay; returns the leftover once done, negative while running.
    virtual double Run(double dt);
    virtual bool TargetAlive() const { return true; }
    virtual void Begin() {}
    virtual void Apply(float /*easedT*/) {}

    Ease _ease = Ease::Linear;
    double _duration;

private:
    double _delay = 0;
    double _delayElapsed = 0;
    double _elapsed = 0;
    bool _begun = false;
    bool _completed = false;
    bool _killed = false;
    std::function<void()> _onComplete;
};

using TweenPtr = std::shared_ptr<Tween>;

// Steps played one after another; the sequence completes after its last step.
class SequenceTween final : public Tween {
public:
    SequenceTween() : Tween(0) {}
    SequenceTween& Append(Tween& tween);
    SequenceTween& Append(const TweenPtr& tween) { return Append(*tween); }
    SequenceTween& AppendInterval(double seconds);

private:
    double Run(double dt) override;
    std::vector<TweenPtr> _steps;
    size_t _current = 0;
};

// The engine's list of playing tweens.
class TweenRunner {
public:
    void Add(TweenPtr tween) { _playing.push_back(std::move(tween)); }
    void Advance(double dt);
    size_t PlayingCount() const { return _playing.size(); }
    void Clear() { _playing.clear(); }

private:
    std::vector<TweenPtr> _playing;
};

namespace Tweens {
// The target is held through a checked reference; the start position is taken when the
// move begins (after its delay).
std::shared_ptr<Tween> Move(GameObject& target, Vec2 worldTo, double duration);
std::shared_ptr<SequenceTween> Sequence();
}  // namespace Tweens

}  // namespace pn
