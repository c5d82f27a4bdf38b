// The view that offers the coins collected while the player was away: the amount and a
// claim button. Whoever owns the reward listens on OnClaim.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/reactive/CallbackList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pn {

class HasRewardView final : public Component {
public:
    Ref<Text> _rewardAmountText;
    Ref<Button> _claimBtn;

    // Called with the amount on offer when the claim button is clicked.
    CallbackList<int> OnClaim;

    void SetRewardAmount(int amount);
    int Amount() const { return _amount; }

protected:
    void Awake() override;

private:
    int _amount = 0;
};

}  // namespace pn
