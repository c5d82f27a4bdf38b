// Image drawing.
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace pn {

void Image::SetNativeSize() {
    if (!sprite) return;
    const Vec2 size = sprite->NaturalSize();
    // A picture without a positive natural size leaves the rectangle as it was.
    if (size.x > 0 && size.y > 0) GetTransform().SetSize(size);
}

Rect Image::ShapeRect() const {
    Rect r = GetTransform().LocalRect();
    if (sprite && preserveAspect) {
        const Vec2 natural = sprite->NaturalSize();
        if (natural.x > 0 && natural.y > 0 && r.width > 0 && r.height > 0) {
            // The smaller ratio makes the whole picture fit, centred in the space left over. A 50
            // by 50 picture in a 200 by 100 rectangle gets s = min(4, 2) = 2, so it is drawn 100
            // by 100 with 50 units free on each side.
            const float s = std::min(r.width / natural.x, r.height / natural.y);
            const Vec2 size = natural * s;
            r = {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
        }
    }
    return r;
}

namespace {
Quad WorldQuadOf(const Affine2& m, const Rect& r) {
    return {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()),
            m.Apply({r.x + r.width, r.y})};
}
}  // namespace

int Image::CoverOwnShape(Renderer& renderer, Color c) {
    // A flipped picture is drawn in pieces of its own.
    if (material.HasFloat(kFlipParameter)) return -1;
    // Must be the same quad DrawShape paints when unshifted, or the cover would not match the
    // picture.
    const Quad q = WorldQuadOf(GetTransform().LocalToWorld(), ShapeRect());
    // Within its own rectangle: a mask that cuts it cuts what is drawn beneath it the same way.
    return renderer.AddCoverOf(sprite.get(), q, c, {q.begin(), q.end()}, true);
}

void Image::DrawShape(Renderer& renderer, Vec2 offset, Color c) {
    const Rect r = ShapeRect();
    const Affine2 m = GetTransform().LocalToWorld();
    Quad q = WorldQuadOf(m, r);
    // The offset is in world units, so it is added after the transform, unaffected by the object's
    // rotation or scale.
    for (Vec2& v : q) v += offset;
    if (material.HasFloat(kFlipParameter)) {
        DrawFlipped(renderer, m, r, q, c);
        return;
    }
    if (sprite)
        renderer.DrawPicture(*sprite, q, c);
    else
        renderer.FillQuad(q, c);
}

void Image::DrawFlipped(Renderer& renderer, const Affine2& m, const Rect& r, const Quad& q, Color c) {
    const float flip = std::clamp(material.GetFloat(kFlipParameter), -1.0f, 1.0f);
    // Maps flip -1..1 to none..all of the width: flip 0 on a 300 wide page shows 150.
    const float shown = (flip + 1) / 2 * r.width;  // from the left edge to the curl
    if (shown <= 0) return;
    auto world = [&](float x0, float x1) {
        return Quad{m.Apply({r.x + x0, r.y}), m.Apply({r.x + x0, r.y + r.height}),
                    m.Apply({r.x + x1, r.y + r.height}), m.Apply({r.x + x1, r.y})};
    };
    // The picture keeps its full size and is cut at the curl, not squeezed into the shown part.
    // The clip ends before the curl is drawn, since the shadow falls outside it.
    renderer.PushClip(world(0, shown));
    if (sprite)
        renderer.DrawPicture(*sprite, q, c);
    else
        renderer.FillQuad(q, c);
    renderer.PopClip();
    if (flip >= 1) return;
    // The curl: the page's pale back folding over at the edge, and its shadow beyond.
    const float band = std::min(shown, r.width * 0.08f * (1 - std::abs(flip) * 0.5f));
    // The band is widest halfway: for a 300 wide page, 24 units at flip 0 and 18 at flip 0.5. Its
    // alpha follows the widget's, so the curl fades with the page.
    renderer.FillQuad(world(shown - band, shown), Color::FromHex(0xFFFDF8FF).WithAlpha(0.85f * c.a));
    renderer.FillQuad(world(shown - band, shown - band * 0.5f),
                      Color::FromHex(0x00000000).WithAlpha(0.08f * c.a));
    // Limited to the width still hidden, so the shadow never passes the page's right edge.
    const float shadow = std::min(band, r.width - shown);
    if (shadow > 0)
        renderer.FillQuad(world(shown, shown + shadow), Color::FromHex(0x000000FF).WithAlpha(0.18f * c.a));
}

}  // namespace pn
