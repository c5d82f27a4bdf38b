// Interstitial pacing by time.
#include "ads/InterstitialTimer.h"

#include "services/RemoteConfigDataStore.h"

namespace pn {

namespace {
// Measures the wait since StartTimer last ran against a remotely set interval, using this constant
// only while no RemoteConfigDataStore instance exists.
constexpr float kDefaultInterval = 30.0f;
}

bool IntervalHasPassed(float now, float startedTime, float interval) {
    // With an interval of 30, exactly 30 seconds is still refused.
    return now - startedTime > interval;
}

bool InterstitialTimer::CanShow() const {
    const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    const float interval = remote ? remote->InterstitialInterval.Value : kDefaultInterval;
    return IntervalHasPassed(static_cast<float>(GetEngine().Time().time), startedTime, interval);
}

void InterstitialTimer::StartTimer() {
    startedTime = static_cast<float>(GetEngine().Time().time);
}

}  // namespace pn
