// The one place the game asks for haptic feedback: a light tap through the haptics
// stand-in, unless the switch is off. Lives across scene loads; the switch is not stored,
// so every run starts with haptics on.
#pragma once

#include "foundation/SingletonComponent.h"

namespace pn {

class TapticActiveManager final : public SingletonComponent<TapticActiveManager> {
public:
    // Whether haptic feedback is on.
    bool IsActivated = true;

    // One light impact when the switch is on; nothing otherwise.
    void Impact();

protected:
    void Start() override;
};

}  // namespace pn
