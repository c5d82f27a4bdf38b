// Diamond burst and flight: N move sequences started together, one per diamond.
#include "economy/DiamondAnimator.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "economy/TotalCoinObserver.h"
#include "foundation/GameSound.h"
#include "foundation/TapticActiveManager.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"

namespace pn {

// Going from 100 to 110 with 4 diamonds gives 102, 105, 107 and 110: truncation evens out, and the
// last landing hits the target exactly.
int DiamondStepValue(int prevCount, int nextCount, size_t landed, size_t count) {
    if (count == 0) return nextCount;
    // The exact value of prev + (next - prev) * landed / count, truncated toward zero, in 64-bit
    // integers: single-precision floats lose whole coins past 2^24 and could lower the balance.
    // The result lies between prev and next, so it always fits an int.
    const auto n = static_cast<int64_t>(count);
    // More landings than diamonds count as the full number, so the value cannot run past
    // nextCount.
    const auto done = static_cast<int64_t>(std::min(landed, count));
    const int64_t scaled =
        static_cast<int64_t>(prevCount) * n + (static_cast<int64_t>(nextCount) - prevCount) * done;
    return static_cast<int>(scaled / n);
}

DiamondAnimator::DiamondAnimator() : Diamonds(kDiamondCount) {}

// Pays into the wallet as the diamonds land. nextCount is the balance to end on, not the amount to
// add.
void DiamondAnimator::PlayAnimation(int prevCount, int nextCount) {
    if (!From.Get() || !Target.Get()) {
        // Without its icons the animation cannot play; pay at once so the caller goes on.
        Log::Error("DiamondAnimator: From or Target is not set; the coins are paid without the animation");
        if (TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get()) wallet->Coin.SetValue(nextCount);
        // The fallback reports the whole gain as one landing and then the end, so listeners get
        // the same total as from the flight.
        _landedSbj.OnNext(nextCount - prevCount);
        _animEndSbj.OnNext(Unit{});
        return;
    }
    Fly(Bind(this,
             [prevCount, nextCount](DiamondAnimator& a, size_t i) { a.Land(i, prevCount, nextCount); }));
}

// The same flight, but the running values go to show: this path neither sets the wallet nor
// announces landed amounts. It does signal the end.
void DiamondAnimator::PlayShowing(int prevCount, int nextCount, std::function<void(int)> show) {
    if (!From.Get() || !Target.Get()) {
        if (show) show(nextCount);
        _animEndSbj.OnNext(Unit{});
        return;
    }
    Fly(Bind(this, [prevCount, nextCount, show](DiamondAnimator& a, size_t i) {
        if (show) show(DiamondStepValue(prevCount, nextCount, i + 1, a.Diamonds.size()));
        a.Arrive(i);
    }));
}

// Both callers check From and Target first, because they are dereferenced here without a test.
// land receives the diamond's index when its flight completes.
void DiamondAnimator::Fly(std::function<void(size_t)> land) {
    GameObject* from = From.Get();
    GameObject* target = Target.Get();
    const Vec2 start = from->Transform().WorldPosition();
    Engine& engine = GetEngine();
    for (Ref<GameObject>& slot : Diamonds) {
        // Diamonds from an earlier run were hidden by Arrive; they are moved back to the start and
        // shown again instead of being copied anew.
        if (GameObject* diamond = slot.Get()) {
            diamond->Transform().SetWorldPosition(start);
            diamond->SetActive(true);
            continue;
        }
        GameObject& copy = engine.Instantiate(*from, GetGameObject().Parent());
        copy.Transform().SetWorldPosition(start);
        copy.Transform().rotation = 0;
        slot = Ref<GameObject>(copy);
    }
    if (Diamonds.empty()) return;

    const Vec2 landing = target->Transform().WorldPosition();
    for (size_t i = 0; i < Diamonds.size(); ++i) {
        GameObject* diamond = Diamonds[i].Get();
        if (!diamond) continue;
        const float rx = engine.RandomRange(-kBurstRadius, kBurstRadius);
        const float ry = engine.RandomRange(-kBurstRadius, kBurstRadius);
        auto sequence = Tweens::Sequence();
        sequence->Append(Tweens::Move(*diamond, start + Vec2{rx, ry}, kBurstSeconds)->SetEase(Ease::OutQuad));
        auto flight = Tweens::Move(*diamond, landing, kFlightSeconds);
        // The delay grows with the index to bring the diamonds in one after another. Land and
        // Arrive depend on that order, as they take index + 1 for the number landed so far. land
        // is captured by copy because completions run after Fly has returned.
        flight->SetDelay(kFlightDelaySeconds + kFlightStaggerSeconds * static_cast<double>(i))
            .SetEase(Ease::OutCubic)
            .OnComplete([land, i] { land(i); });
        sequence->Append(flight);
        sequence->Play();
    }
}

void DiamondAnimator::Land(size_t index, int prevCount, int nextCount) {
    // Sets the balance to a computed value rather than adding to it, so rounding does not pile up
    // over the landings.
    const int landed = DiamondStepValue(prevCount, nextCount, index + 1, Diamonds.size());
    if (TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get()) wallet->Coin.SetValue(landed);
    // The difference between two neighbouring steps; over a full run these add up to nextCount -
    // prevCount, for instance 2 + 3 + 2 + 3 = 10.
    _landedSbj.OnNext(landed - DiamondStepValue(prevCount, nextCount, index, Diamonds.size()));
    Arrive(index);
}

void DiamondAnimator::Arrive(size_t index) {
    if (index < Diamonds.size()) {
        if (GameObject* diamond = Diamonds[index].Get()) diamond->SetActive(false);
    }
    if (TapticActiveManager* taptic = TapticActiveManager::Instance()) taptic->Impact();
    GameSound::PlayCoinLanding(index + 1);
    // The end is tied to the last index, not to a count of arrivals, so that diamond has to be the
    // last to land.
    if (index + 1 == Diamonds.size()) _animEndSbj.OnNext(Unit{});
}

}  // namespace pn
