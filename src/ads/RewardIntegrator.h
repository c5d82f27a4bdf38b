// One call for the game's rewarded hint: show a rewarded video and run the action once the
// player has earned the reward (checked once a frame), or at once when no video is ready.
// A new call replaces the waiting of the previous one. Only rewarded unit 0 counts.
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
    std::optional<RoutineHandle> _subscriber;
};

}  // namespace pn
