// Shows the wallet balance in a text label, as plain decimal digits.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace pn {

class TotalCoinTextSetter final : public Component {
public:
    // Scene value: the label that shows the balance.
    Ref<Text> _totalCoinText;

protected:
    void Start() override;

private:
    void Show(int value);
};

}  // namespace pn
