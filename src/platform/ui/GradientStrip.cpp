// Gradient drawing: one blended quad for a straight blend, or enough side by side that a
// curved one reads smooth (the slope changes by under a sixteenth from one to the next).
#include "platform/ui/GradientStrip.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace pn {
namespace {

constexpr int kCurvePieces = 16;

}  // namespace

Color GradientStrip::At(float u) const {
    const float share = std::pow(std::clamp(u, 0.0f, 1.0f), exponent > 0 ? exponent : 1.0f);
    return Color::Lerp(left, right, share);
}

void GradientStrip::DrawShape(Renderer& renderer, Vec2 offset, Color tint) {
    const RectTransform& t = GetTransform();
    const Rect r = t.LocalRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Affine2 m = t.LocalToWorld();
    const int pieces = exponent == 1 ? 1 : kCurvePieces;
    for (int i = 0; i < pieces; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(pieces);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(pieces);
        const float x0 = r.x + r.width * u0, x1 = r.x + r.width * u1;
        const Quad q{m.Apply({x0, r.y}) + offset, m.Apply({x0, r.y + r.height}) + offset,
                     m.Apply({x1, r.y + r.height}) + offset, m.Apply({x1, r.y}) + offset};
        renderer.FillGradientQuad(q, At(u0) * tint, At(u1) * tint);
    }
}

}  // namespace pn
