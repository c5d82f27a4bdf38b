// An outline around the graphic on the same object: the graphic drawn four more times,
// shifted diagonally by the effect distance, in the effect colour, beneath itself.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace pn {

class Outline : public Copyable<Outline> {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{4, -4};
    // The outline's alpha is multiplied by the graphic's own alpha.
    bool useGraphicAlpha = true;
};

}  // namespace pn
