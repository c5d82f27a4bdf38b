// The view that offers the coins collected while the player was away: the amount and a
// claim button. Whoever owns the reward listens on OnClaim.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/reactive/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pn {

class HasRewardView final : public Component {
public:
    Ref<Text> _rewardAmountText;
    Ref<Button> _claimBtn;

    // Fires with the amount on offer when the claim button is clicked.
    Sink<int> OnClaim() const { return _claimed.AsSink(); }

    void SetRewardAmount(int amount);
    int Amount() const { return _amount; }

protected:
    void Awake() override;

private:
    int _amount = 0;
    Signal<int> _claimed;
};

}  // namespace pn
