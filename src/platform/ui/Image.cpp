// Image drawing.
#include "platform/ui/Image.h"

#include "platform/engine/GameObject.h"

namespace pn {

void Image::SetNativeSize() {
    if (!sprite) return;
    const Vec2 size = sprite->NaturalSize();
    if (size.x > 0 && size.y > 0) GetTransform().SetSize(size);
}

void Image::DrawShape(Renderer& renderer, Vec2 offset, Color c) {
    const RectTransform& t = GetTransform();
    Rect r = t.LocalRect();
    if (sprite && preserveAspect) {
        const Vec2 natural = sprite->NaturalSize();
        if (natural.x > 0 && natural.y > 0 && r.width > 0 && r.height > 0) {
            const float s = std::min(r.width / natural.x, r.height / natural.y);
            const Vec2 size = natural * s;
            r = {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
        }
    }
    const Affine2 m = t.LocalToWorld();
    Quad q{m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()), m.Apply({r.x + r.width, r.y})};
    for (Vec2& v : q) v += offset;
    if (sprite)
        renderer.DrawPicture(*sprite, q, c);
    else
        renderer.FillQuad(q, c);
}

}  // namespace pn
