// Hit testing and outlined drawing shared by all widgets.
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Outline.h"

namespace pn {

bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 p) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // On an edge: collinear (within a thousandth of a unit, or of the edge's length when
        // that is longer) and within the segment's box. Compared squared: no square root per edge.
        const Vec2 ab = b - a, ap = p - a;
        const float cross = Vec2::Cross(ab, ap), along = Vec2::Dot(ap, ab), lengthSquared = Vec2::Dot(ab, ab);
        if (cross * cross <= 1e-6f * std::max(1.0f, lengthSquared) && along >= 0 && along <= lengthSquared)
            return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool Graphic::HitTest(Vec2 world) const {
    const RectTransform& transform = GetTransform();
    return HitTestLocal(transform.InverseTransformPoint(world), transform.LocalRect());
}

bool Graphic::HitTestLocal(Vec2 local, const Rect& r) const {
    if (!hitPolygons.empty()) {
        for (const auto& polygon : hitPolygons)
            if (PointInPolygon(polygon, local)) return true;
        return false;
    }
    // A tolerance of a thousandth of a unit keeps points on a rotated edge inside despite rounding.
    const float e = 1e-3f;
    return local.x >= r.x - e && local.x <= r.x + r.width + e && local.y >= r.y - e &&
           local.y <= r.y + r.height + e;
}

Quad Graphic::WorldQuad() const {
    return GetTransform().WorldCorners();
}

void Graphic::Render(Renderer& renderer) {
    const Color base = DrawColor();
    // The outline's copies lie mostly beneath the widget itself: where it is opaque they
    // are left out, and only the rim they show around it is drawn.
    int ownCover = -1;
    for (Outline* outline : GetGameObject().GetComponents<Outline>()) {
        if (!outline->Enabled()) continue;
        if (ownCover < 0) ownCover = CoverOwnShape(renderer, base);
        Color c = outline->effectColor;
        if (outline->useGraphicAlpha) c.a *= base.a;
        const Vec2 d = outline->effectDistance;
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
            DrawShape(renderer, offset, c);
    }
    if (ownCover >= 0) renderer.RemoveCover(ownCover);
    DrawShape(renderer, {}, base);
}

}  // namespace pn
