// The offline-reward view: shows the amount, hands it to OnClaim on a click.
#include "economy/HasRewardView.h"

#include <string>

namespace pn {

void HasRewardView::Awake() {
    Button* claim = _claimBtn.Get();
    if (!claim) return;
    Ref<HasRewardView> self(this);
    claim->onClick.AddListener([self] {
        if (self) self->OnClaim.Invoke(self->_amount);
    });
}

void HasRewardView::SetRewardAmount(int amount) {
    _amount = amount;
    if (Text* label = _rewardAmountText.Get()) label->SetText(std::to_string(amount));
}

}  // namespace pn
