// One call for the game's rewarded hint: show a rewarded video and run the action once the
// player has earned the reward (checked once a frame), or at once when no video is ready.
// A video that fails to display counts as none ready: the action runs on the frame the
// failure is reported, as ads never withhold play. A new call replaces the waiting of the
// previous one. Only rewarded unit 0 counts.
#pragma once

#include <functional>
#include <optional>

#include "foundation/SingletonComponent.h"

namespace pn {

class RewardIntegrator final : public SingletonComponent<RewardIntegrator> {
public:
    void ShowReward(std::function<void()> onReceivedReward);

protected:
    void Start() override;

private:
    Routine _DoOnReceiveReward(std::function<void()> onReceivedReward);

    bool _received = false;
    bool _failedToDisplay = false;  // set by the failed-display listener, cleared like _received
    std::optional<RoutineHandle> _subscriber;
};

}  // namespace pn
