// A gradient widget: its rectangle filled from the left colour at its left edge to the
// right colour at its right edge, smoothly (colours blended per pixel, no bands). With an
// exponent above 1 the change gathers toward the right edge: the colour at share u of
// the width is left + (right - left) * u^exponent.
#pragma once

#include "platform/ui/Graphic.h"

namespace pn {

class GradientStrip : public Copyable<GradientStrip, Graphic> {
public:
    GradientStrip() { raycastTarget = false; }

    Color left = Color::White();
    Color right = Color::Black();
    float exponent = 1;

    // The colour at share U (0 at the left edge, 1 at the right) of the width.
    Color At(float u) const;

protected:
    // TINT (the widget's colour, white by default) tints both ends.
    void DrawShape(Renderer& renderer, Vec2 offset, Color tint) override;
};

}  // namespace pn
