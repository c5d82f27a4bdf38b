// Row layout: places the active children of its object side by side, centred in its
// rectangle, each at its own width with SPACING between them. A row wider than the
// rectangle is squeezed so it still fits (the children's centres move closer; their sizes
// are theirs to keep, since animations may scale them). Only positions are set.
#pragma once

#include "platform/engine/Component.h"

namespace pn {

class RowLayoutGroup : public Copyable<RowLayoutGroup> {
public:
    float spacing = 0;

    // Places the children now; also done every frame in the late step.
    void ApplyLayout();

protected:
    void LateUpdate() override { ApplyLayout(); }
};

}  // namespace pn
