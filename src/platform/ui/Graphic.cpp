// Hit testing and outlined drawing shared by all widgets.
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Outline.h"

namespace pn {

// Hit testing works in the object's own space: HitTest carries the world point back through the
// transform, then tries each polygon, or the rectangle when there are none. Render goes the other
// way, calling the subclass's DrawShape once per outline copy and last for the widget itself, so
// the widget covers its outline.
bool PointInPolygon(const std::vector<Vec2>& polygon, Vec2 p) {
    const size_t n = polygon.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        // On an edge: collinear and within the segment's box.
        const Vec2 ab = b - a, ap = p - a;
        // The cross product is the edge's length times the point's distance from its line, so a
        // 100-unit edge allows 0.1, a distance of 0.001.
        if (std::abs(Vec2::Cross(ab, ap)) <= 1e-3f * std::max(1.0f, ab.Length()) && Vec2::Dot(ap, ab) >= 0 &&
            Vec2::Dot(ap, ab) <= Vec2::Dot(ab, ab))
            return true;
        // The strict and non-strict pair counts a corner shared by two edges once, and rules out
        // level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool Graphic::HitTest(Vec2 world) const {
    const RectTransform& transform = GetTransform();
    const Vec2 local = transform.InverseTransformPoint(world);
    if (!hitPolygons.empty()) {
        for (const auto& polygon : hitPolygons)
            if (PointInPolygon(polygon, local)) return true;
        return false;
    }
    // A tolerance of a thousandth of a unit keeps points on a rotated edge inside despite rounding.
    const Rect r = transform.LocalRect();
    const float e = 1e-3f;
    return local.x >= r.x - e && local.x <= r.x + r.width + e && local.y >= r.y - e &&
           local.y <= r.y + r.height + e;
}

Quad Graphic::WorldQuad() const {
    return GetTransform().WorldCorners();
}

void Graphic::Render(Renderer& renderer) {
    const Color base = DrawColor();
    for (Outline* outline : GetGameObject().GetComponents<Outline>()) {
        if (!outline->Enabled()) continue;
        Color c = outline->effectColor;
        // Fading the graphic fades its outline too: 0.5 times 0.5 gives 0.25.
        if (outline->useGraphicAlpha) c.a *= base.a;
        const Vec2 d = outline->effectDistance;
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
            DrawShape(renderer, offset, c);
    }
    DrawShape(renderer, {}, base);
}

}  // namespace pn
