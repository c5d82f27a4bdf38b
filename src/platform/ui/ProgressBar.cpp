// Progress bar drawing.
#include "platform/ui/ProgressBar.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace pn {

// Draws a horizontal bar in layers, each painted over the last: the track across the whole
// rectangle, the fill from its left edge, then a translucent sheen. SetFillAmount and Update only
// store numbers, the amount and the sheen's phase; DrawShape turns them into quads afresh at each
// draw. Both numbers stay within 0 to 1 for forward sweeps.
void ProgressBar::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void ProgressBar::Update() {
    if (animated)
        _sheenPhase =
            std::fmod(_sheenPhase + static_cast<float>(GetEngine().Time().deltaTime) * sheenSpeed, 1.0f);
}

void ProgressBar::DrawShape(Renderer& renderer, Vec2 offset, Color c) {
    const RectTransform& t = GetTransform();
    const Rect r = t.LocalRect();
    const Affine2 m = Affine2::Translate(offset) * t.LocalToWorld();
    auto quad = [&](float x0, float x1) {
        return Quad{m.Apply({x0, r.y}), m.Apply({x0, r.y + r.height}), m.Apply({x1, r.y + r.height}),
                    m.Apply({x1, r.y})};
    };
    const Color track = trackColor * stateTint * Color{1, 1, 1, c.a};
    const Quad whole = quad(r.x, r.x + r.width);
    if (trackSprite)
        renderer.DrawPicture(*trackSprite, whole, track);
    else
        renderer.FillQuad(whole, track);
    // An empty bar shows the track alone.
    if (_fillAmount <= 0) return;
    const float fillEnd = r.x + r.width * _fillAmount;
    const Quad fill = quad(r.x, fillEnd);
    if (fillSprite)
        renderer.DrawPicture(*fillSprite, fill, c);
    else
        renderer.FillQuad(fill, c);
    // A draw shifted by an offset gets no sheen.
    if (!animated || offset != Vec2{}) return;
    const float sheenWidth = std::min(r.width * 0.12f, fillEnd - r.x);
    // The band enters from beyond the left edge and is cut to the fill: at width 100, fill 0.5 and
    // phase 0.5 it is 12 wide, starts at 44 and is painted from 44 to 50.
    const float start = r.x + (r.width + sheenWidth) * _sheenPhase - sheenWidth;
    const float x0 = std::max(start, r.x), x1 = std::min(start + sheenWidth, fillEnd);
    if (x1 > x0) renderer.FillQuad(quad(x0, x1), Color{1, 1, 1, 0.25f * c.a});
}

}  // namespace pn
