// The time rule of interstitial pacing: one may show once more than the remote
// InterstitialInterval has passed since the stage screen started or since the last
// interstitial was dismissed. One instance per game scene.
#pragma once

#include "foundation/SingletonComponent.h"

namespace pn {

class InterstitialTimer final : public SingletonComponent<InterstitialTimer> {
public:
    // (now - start) > interval, in single precision and strict, with now the frame time.
    bool CanShow() const;
    void StartTimer();

private:
    float startedTime = 0;
};

// The pure rule, for the timer and its tests.
bool IntervalHasPassed(float now, float startedTime, float interval);

}  // namespace pn
