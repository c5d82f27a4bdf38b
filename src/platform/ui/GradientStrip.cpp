// Gradient drawing: the ramp picture, remade only when the colours change.
#include "platform/ui/GradientStrip.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace pn {
namespace {

// Tones in the ramp: a step of at most one 8-bit level between neighbours.
constexpr int kRampTones = 256;

}  // namespace

Color GradientStrip::At(float u) const {
    // U outside 0 to 1 is clamped to the nearer edge, and an exponent of zero or less counts as 1,
    // a linear blend. With exponent 2, u = 0.5 gives share 0.25, a quarter of the way from left to
    // right.
    const float share = std::pow(std::clamp(u, 0.0f, 1.0f), exponent > 0 ? exponent : 1.0f);
    return Color::Lerp(left, right, share);
}

void GradientStrip::DrawShape(Renderer& renderer, Vec2 offset, Color tint) {
    const RectTransform& t = GetTransform();
    const Rect r = t.LocalRect();
    if (r.width <= 0 || r.height <= 0) return;
    // The key is the two colours and the exponent, not the size: a resized strip stretches the
    // same ramp.
    if (!_ramp || !(_rampLeft == left) || !(_rampRight == right) || _rampExponent != exponent) {
        std::vector<uint8_t> rgba;
        rgba.reserve(kRampTones * 4);
        for (int i = 0; i < kRampTones; ++i) {
            // Each tone is sampled at its centre, so the first stands for u = 0.5 / 256 and the
            // last for 255.5 / 256.
            const Color c = At((static_cast<float>(i) + 0.5f) / kRampTones);
            rgba.insert(rgba.end(),
                        {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)});
        }
        _ramp = Picture::FromPixels(kRampTones, 1, std::move(rgba), "gradient");
        _rampLeft = left;
        _rampRight = right;
        _rampExponent = exponent;
    }
    const Affine2 m = t.LocalToWorld();
    auto quad = [&](float x0, float x1) {
        return Quad{m.Apply({x0, r.y}) + offset, m.Apply({x0, r.y + r.height}) + offset,
                    m.Apply({x1, r.y + r.height}) + offset, m.Apply({x1, r.y}) + offset};
    };
    renderer.DrawPicture(*_ramp, quad(r.x, r.x + r.width), tint);
    // Clamped so the strip stays inside the rectangle: at width 200, a setting of 4 fills the last
    // 4 units and one of 500 fills all 200.
    const float plain = std::clamp(plainRightEdge, 0.0f, r.width);
    if (plain > 0) renderer.FillQuad(quad(r.x + r.width - plain, r.x + r.width), right * tint);
}

}  // namespace pn
