// The rewarded-hint flow over the ad manager.
#include "ads/RewardIntegrator.h"

#include "ads/IAdManager.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"

namespace pn {

// The listeners are added once and only set flags. The waiting coroutine reads them, so the action
// runs from the coroutine and not inside an SDK event.
void RewardIntegrator::Start() {
    IAdManager* ads = IAdManager::Instance();
    if (!ads) return;  // without an ad manager no video is ever ready: ShowReward gives at once
    ads->AddOnRewardedAdReceivedRewardEventListener(
        Bind(this, [](RewardIntegrator& r) { r._received = true; }), 0);
    ads->AddOnRewardedAdFailedToDisplayEventListener(
        Bind(this, [](RewardIntegrator& r) { r._failedToDisplay = true; }), 0);
}

void RewardIntegrator::ShowReward(std::function<void()> onReceivedReward) {
    // Stopping the earlier wait keeps its action from running on the reward of the new video.
    if (_subscriber) StopCoroutine(*_subscriber);
    _subscriber = StartCoroutine(_DoOnReceiveReward(std::move(onReceivedReward)));
}

Routine RewardIntegrator::_DoOnReceiveReward(std::function<void()> onReceivedReward) {
    // Both flags are cleared before the show, so an earlier video's result cannot count and a
    // failure reported during the call is kept.
    _received = false;
    _failedToDisplay = false;
    if (IAdManager* ads = IAdManager::Instance())
        ads->ShowReward(onReceivedReward, onReceivedReward, 0);
    else if (onReceivedReward)
        onReceivedReward();
    // The reward is tested first: if both flags are set within one frame, the reward path wins.
    while (!_received) {
        if (_failedToDisplay) {
            Log::Warning(
                "RewardIntegrator: the rewarded video failed to display; giving the reward without it");
            if (onReceivedReward) onReceivedReward();
            // Leaving here keeps the action after the loop from running a second time.
            co_return;
        }
        co_await NextFrame();
    }
    if (onReceivedReward) onReceivedReward();
    _received = true;
}

}  // namespace pn
