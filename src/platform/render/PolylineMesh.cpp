// Polyline triangulation: segment quads plus point discs.
#include "platform/render/PolylineMesh.h"

#include <algorithm>
#include <cmath>

namespace pn {

// Builds a thick polyline as a flat triangle list: a disc at the first point, then a quad and an
// end disc for each later point that moves. The segment count grows with the radius between
// limits, so radius 10 gives 15.
int DiscSegmentsForRadius(float radiusPixels) {
    return std::clamp(static_cast<int>(radiusPixels * 1.5f), 8, 48);
}

void BuildPolylineTriangles(std::span<const Vec2> points, float width, int segmentsPerDisc,
                            std::vector<Vec2>& triangles) {
    // Written as a negation so that a NaN width is turned away too.
    if (points.empty() || !(width > 0)) return;
    const float radius = width / 2;
    const int segments = std::max(segmentsPerDisc, 3);
    std::vector<Vec2> ring(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(segments);
        ring[static_cast<size_t>(i)] = {std::cos(angle) * radius, std::sin(angle) * radius};
    }
    auto disc = [&](Vec2 centre) {
        for (int i = 0; i < segments; ++i) {
            triangles.push_back(centre);
            triangles.push_back(centre + ring[static_cast<size_t>(i)]);
            triangles.push_back(centre + ring[static_cast<size_t>((i + 1) % segments)]);
        }
    };
    disc(points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 a = points[i - 1];
        const Vec2 b = points[i];
        const Vec2 along = b - a;
        const float length = along.Length();
        if (length > 0) {
            // Dividing by length makes the perpendicular exactly radius long: along (10, 0) at
            // width 4 gives (0, 2).
            const Vec2 normal = Vec2{-along.y, along.x} * (radius / length);
            triangles.insert(triangles.end(), {a + normal, b + normal, b - normal});
            triangles.insert(triangles.end(), {a + normal, b - normal, a - normal});
        }
        // A repeated point already has its disc, so it is skipped unless it is the last.
        if (length > 0 || i + 1 == points.size()) disc(b);
    }
}

}  // namespace pn
