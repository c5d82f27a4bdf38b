// How the hint's answer line looks: a guide to trace rather than a finished stroke. It is
// thinner than any pen, dashed and a little see-through, over a faint white halo (dashed
// alike) that keeps it readable on any art, pink stages included.
#pragma once

#include "platform/ui/LineRenderer.h"

namespace pn {

struct HintLineLook {
    static constexpr float kWidth = 14;
    static constexpr float kHaloWidth = 26;
    static constexpr DashPattern kDashes{30, 24};  // canvas units along the line
    static constexpr uint32_t kColour = 0xE8457AD9;
    static constexpr uint32_t kHaloColour = 0xFFFFFFB3;

    // Styles the halo drawn beneath and the line itself.
    static void Apply(LineRenderer& halo, LineRenderer& line);
};

}  // namespace pn
