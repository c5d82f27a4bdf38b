// The coin award animation: copies of the From icon burst out around it, then fly one
// after another to the Target icon. Each landing hides its diamond, moves the wallet
// balance one step toward the new total and gives a haptic tap; the last landing emits
// OnAnimEnd. The copies are made on the first play and reused afterwards.
#pragma once

#include <functional>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"

namespace pn {

class DiamondAnimator final : public Component {
public:
    static constexpr size_t kDiamondCount = 10;
    static constexpr float kBurstRadius = 10.0f;  // world units, each axis
    static constexpr double kBurstSeconds = 0.4;
    static constexpr double kFlightSeconds = 0.7;
    static constexpr double kFlightDelaySeconds = 0.05;
    static constexpr double kFlightStaggerSeconds = 0.04;

    DiamondAnimator();

    // Scene values: the start point, which is also the icon copied to make the diamonds,
    // and the landing point (the coin counter's icon).
    Ref<GameObject> From;
    Ref<GameObject> Target;
    // The flying diamonds; empty slots are filled with copies of From on the next play.
    std::vector<Ref<GameObject>> Diamonds;

    // Starts one play that raises the balance from PREV_COUNT to NEXT_COUNT in as many
    // steps as there are diamonds. Do not start another before OnAnimEnd has fired.
    void PlayAnimation(int prevCount, int nextCount);
    // The same flight for coins already paid: each landing hands SHOW the count a label
    // should show on the way from PREV_COUNT to NEXT_COUNT, with the landing's sound and tap,
    // and the wallet is left alone. OnAnimEnd fires as for a play.
    void PlayShowing(int prevCount, int nextCount, std::function<void(int)> show);
    // One unit per play, when the last diamond lands.
    Observable<Unit> OnAnimEnd() const { return _animEndSbj.AsObservable(); }
    // The coins each landing adds to the balance (together NEXT_COUNT - PREV_COUNT a play).
    Observable<int> OnCoinsLanded() const { return _landedSbj.AsObservable(); }

private:
    // The diamonds burst and fly; LAND runs as each one arrives, with its index.
    void Fly(std::function<void(size_t)> land);
    void Land(size_t index, int prevCount, int nextCount);
    // What every landing does whoever pays: the diamond goes, a tap and the landing's sound,
    // and the end of the play after the last one.
    void Arrive(size_t index);

    Subject<Unit> _animEndSbj;
    Subject<int> _landedSbj;
};

// The balance after landing LANDED of COUNT diamonds: the single-precision lerp from PREV
// to NEXT at landed / count, truncated toward zero.
int DiamondStepValue(int prevCount, int nextCount, size_t landed, size_t count);

}  // namespace pn
