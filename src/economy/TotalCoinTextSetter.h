// Shows the wallet balance in a text label, as plain decimal digits. A flight of coins already
// paid may hold the label at the count it has reached, so it counts up as the diamonds land.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace pn {

class TotalCoinTextSetter final : public Component {
public:
    // Scene value: the label that shows the balance.
    Ref<Text> _totalCoinText;

    // Shows VALUE, whatever the wallet holds, until Release.
    void HoldAt(int value);
    // Shows the wallet again.
    void Release();

protected:
    void Start() override;

private:
    void Show(int value);
    void Write(int value);
    bool _held = false;
};

}  // namespace pn
