// A gradient widget: its rectangle filled from the left colour at its left edge to the
// right colour at its right edge, smoothly: a ramp of 256 tones, made once for its colours
// and stretched over the rectangle as a picture, which the software renderer draws many
// times faster than triangles with a colour at each corner. With an exponent above 1 the
// change gathers toward the right edge: the colour at share u of the width is
// left + (right - left) * u^exponent.
#pragma once

#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace pn {

class GradientStrip : public Copyable<GradientStrip, Graphic> {
public:
    GradientStrip() { raycastTarget = false; }

    Color left = Color::White();
    Color right = Color::Black();
    float exponent = 1;
    // This wide a strip at the right edge (local units) is filled plainly in the right
    // colour, as plain fills are: cut by a turned mask, a plain fill's edge steps every
    // second row where a picture's is exact, so a gradient meeting a plain fill's cut edge
    // needs this to meet it pixel for pixel.
    float plainRightEdge = 0;

    // The colour at share U (0 at the left edge, 1 at the right) of the width.
    Color At(float u) const;

protected:
    // TINT (the widget's colour, white by default) tints both ends.
    void DrawShape(Renderer& renderer, Vec2 offset, Color tint) override;

private:
    PictureRef _ramp;
    Color _rampLeft, _rampRight;  // what the ramp was made for
    float _rampExponent = 0;
};

}  // namespace pn
