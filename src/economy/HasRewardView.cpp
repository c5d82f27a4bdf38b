// The offline-reward view: shows the amount, hands it to OnClaim on a click.
#include "economy/HasRewardView.h"

#include <string>

#include "platform/engine/Bind.h"

namespace pn {

void HasRewardView::Awake() {
    Button* claim = _claimBtn.Get();
    if (!claim) return;
    claim->OnClick()
        .Subscribe(Bind(this, [](HasRewardView& view) { view._claimed.Fire(view._amount); }))
        .AddTo(GetGameObject());
}

void HasRewardView::SetRewardAmount(int amount) {
    _amount = amount;
    if (Text* label = _rewardAmountText.Get()) label->SetText(std::to_string(amount));
}

}  // namespace pn
