// The hint line's look, set on its two line renderers.
#include "drawing/HintLineLook.h"

namespace pn {

void HintLineLook::Apply(LineRenderer& halo, LineRenderer& line) {
    halo.width = kHaloWidth;
    halo.color = Color::FromHex(kHaloColour);
    halo.dashes = kDashes;
    line.width = kWidth;
    line.color = Color::FromHex(kColour);
    line.dashes = kDashes;
}

}  // namespace pn
