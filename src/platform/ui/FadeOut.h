// Fades the graphic on its object from its colour to transparent over a set time, then
// removes the object, so a passing effect leaves nothing behind.
#pragma once

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Graphic.h"

namespace pn {

class FadeOut final : public Component {
public:
    double seconds = 0.45;

    // How far the fade has gone, 0 to 1.
    double Progress() const { return seconds > 0 ? std::min(1.0, _elapsed / seconds) : 1.0; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Graphic> _graphic;
    float _startAlpha = 1;
    double _elapsed = 0;
};

}  // namespace pn
