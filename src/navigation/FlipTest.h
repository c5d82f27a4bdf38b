// Plays a turn effect on an image: sweeps its material's "_Flip" from 1 down to -1 at
// flipSpeed per second, then hides its own object. Flip() (re)starts the sweep.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace pn {

class FlipTest final : public Component {
public:
    Ref<pn::Image> _image;  // when not set, the image on this object, looked up once
    float flipSpeed = 1;

    void Flip();
    pn::Image* Image();

protected:
    void Update() override;
};

}  // namespace pn
