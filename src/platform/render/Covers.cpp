// Cover geometry: row extents, inside tests and the hidden part of a band of rows.
#include "platform/render/Covers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/PixelRound.h"

namespace pn {
namespace {

// How far inside a cover a point must lie to count as hidden, in pixels: more than the
// half pixel a drawing's edge may round either way, and the row or two a drawing made of
// bands of rows may place its slanted edge off the exact line.
constexpr float kMargin = 2.0f;
constexpr int kMarginRows = 2;
// No output is this many pixels across; a cover reaching farther is not trusted.
constexpr float kFarthest = 1e5f;

}  // namespace

bool RowExtent(const std::vector<Vec2>& polygon, float y, float& left, float& right) {
    left = std::numeric_limits<float>::max();
    right = std::numeric_limits<float>::lowest();
    // Run for every row a cover meets: the next corner is wrapped by a test, not a division.
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vec2 a = polygon[i], b = polygon[i + 1 < n ? i + 1 : 0];
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        if (a.y == b.y) {
            left = std::min({left, a.x, b.x});
            right = std::max({right, a.x, b.x});
            continue;
        }
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left <= right;
}

int Covers::Add(std::vector<Vec2> polygon) {
    Cover cover;
    float area = 0;
    bool bounded = true;
    for (size_t i = 0; i < polygon.size(); ++i) {
        area += Vec2::Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
        bounded = bounded && std::abs(polygon[i].x) <= kFarthest && std::abs(polygon[i].y) <= kFarthest;
    }
    // A cover without area (a mask that cuts its occluder down to a line or a point), or
    // one placed by a transform gone wild (not finite, or farther than any output), hides
    // nothing.
    if (polygon.size() >= 3 && bounded && std::abs(area) >= 1) {
        // One winding (positive signed area), so "inside" is the same side of every edge.
        if (area < 0) std::reverse(polygon.begin(), polygon.end());
        cover.top = cover.bottom = polygon[0].y;
        for (const Vec2& v : polygon) {
            cover.top = std::min(cover.top, v.y);
            cover.bottom = std::max(cover.bottom, v.y);
        }
        cover.polygon = std::move(polygon);
        cover.firstLine = static_cast<int>(std::ceil(cover.top));
        const size_t lines = static_cast<size_t>(
            std::max(0, static_cast<int>(std::floor(cover.bottom)) - cover.firstLine + 1));
        cover.extents.resize(lines);
        cover.known.assign(lines, false);
    } else {
        cover.live = false;
    }
    _covers.push_back(std::move(cover));
    return static_cast<int>(_covers.size()) - 1;
}

bool Covers::Cover::ExtentAt(int line, float& left, float& right) const {
    const int index = line - firstLine;
    if (index < 0 || static_cast<size_t>(index) >= extents.size()) return false;
    const size_t i = static_cast<size_t>(index);
    if (!known[i]) {
        float l = 0, r = 0;
        extents[i] = RowExtent(polygon, static_cast<float>(line), l, r) ? Vec2{l, r} : Vec2{1, 0};
        known[i] = true;
    }
    left = extents[i].x;
    right = extents[i].y;
    return left <= right;
}

void Covers::Remove(int id) {
    if (id >= 0 && static_cast<size_t>(id) < _covers.size()) _covers[static_cast<size_t>(id)].live = false;
}

bool Covers::Empty() const {
    return std::none_of(_covers.begin(), _covers.end(), [](const Cover& c) { return c.live; });
}

bool Covers::Hides(std::span<const Vec2> points) const {
    if (points.empty()) return false;
    for (const Cover& cover : _covers) {
        if (!cover.live) continue;
        const std::vector<Vec2>& polygon = cover.polygon;
        bool inside = true;
        for (size_t e = 0; e < polygon.size() && inside; ++e) {
            const Vec2 a = polygon[e], b = polygon[(e + 1) % polygon.size()];
            const float length = (b - a).Length();
            if (length <= 0) continue;
            for (const Vec2& v : points)
                if (Vec2::Cross(b - a, v - a) / length < kMargin) {
                    inside = false;
                    break;
                }
        }
        if (inside) return true;
    }
    return false;
}

void Covers::Uncovered(int x0, int x1, int top, int bottom, std::vector<PixelSpan>& out) const {
    if (x1 <= x0) return;
    _hidden.clear();
    // A cover is convex, so what it hides of every row between two heights is what it
    // hides of both: the rows' edges, widened by the margin, bound the band.
    const int above = top - kMarginRows, below = bottom + kMarginRows;
    for (const Cover& cover : _covers) {
        if (!cover.live) continue;
        float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
        if (!cover.ExtentAt(above, l0, r0) || !cover.ExtentAt(below, l1, r1)) continue;
        const int hiddenFrom = CeilToInt(std::max(l0, l1) + kMargin);
        const int hiddenTo = FloorToInt(std::min(r0, r1) - kMargin);
        if (hiddenTo > hiddenFrom) _hidden.push_back({hiddenFrom, hiddenTo});
    }
    std::sort(_hidden.begin(), _hidden.end(),
              [](const PixelSpan& a, const PixelSpan& b) { return a.x0 < b.x0; });
    int from = x0;
    for (const PixelSpan& hidden : _hidden) {
        if (hidden.x1 <= from) continue;
        if (hidden.x0 >= x1) break;
        if (hidden.x0 > from) out.push_back({from, hidden.x0});
        from = std::max(from, hidden.x1);
        if (from >= x1) return;
    }
    out.push_back({from, x1});
}

}  // namespace pn
