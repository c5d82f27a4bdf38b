// Convex clipping, banding and row spans: plain arithmetic on pixel points.
#include "platform/render/ConvexClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render/PixelRound.h"

namespace pn {

void ForEachBand(const std::vector<Vec2>& polygon,
                 const std::function<void(const std::vector<Vec2>&)>& visit) {
    // The software rasteriser walks each triangle's bounding box, so a long slanted shape
    // drawn whole costs its box, not its area; bands of rows keep the boxes tight.
    constexpr float kRows = 32;
    if (polygon.size() < 3) return;
    float top = polygon[0].y, bottom = polygon[0].y;
    for (const Vec2& v : polygon) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    if (bottom - top <= kRows) {
        visit(polygon);
        return;
    }
    constexpr float kFar = 1e6f;
    // Whole rows, so neighbouring bands share their edge pixel for pixel and leave no seam.
    for (float y0 = std::floor(top); y0 < bottom; y0 += kRows) {
        const std::vector<Vec2> band =
            ClipConvex(polygon, {{-kFar, y0}, {kFar, y0}, {kFar, y0 + kRows}, {-kFar, y0 + kRows}});
        if (!band.empty()) visit(band);
    }
}

std::vector<Vec2> ClipConvex(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip) {
    if (subject.size() < 3 || clip.size() < 3) return {};
    // Sutherland-Hodgman against each edge of CLIP; its winding tells which side is in.
    float area = 0;
    for (size_t i = 0; i < clip.size(); ++i) area += Vec2::Cross(clip[i], clip[(i + 1) % clip.size()]);
    const float side = area >= 0 ? 1.0f : -1.0f;
    std::vector<Vec2> polygon = subject, next;
    for (size_t e = 0; e < clip.size() && !polygon.empty(); ++e) {
        const Vec2 a = clip[e], b = clip[(e + 1) % clip.size()];
        const auto distance = [&](Vec2 v) { return side * Vec2::Cross(b - a, v - a); };
        next.clear();
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
            const float dp = distance(p), dq = distance(q);
            if (dp >= 0) next.push_back(p);
            if ((dp >= 0) != (dq >= 0)) next.push_back(p + (q - p) * (dp / (dp - dq)));
        }
        polygon.swap(next);
    }
    if (polygon.size() < 3) polygon.clear();
    return polygon;
}

void AppendRowSpans(const std::vector<Vec2>& polygon, std::vector<PixelRect>& spans, int rows) {
    if (polygon.size() < 3 || rows < 1) return;
    float top = polygon[0].y, bottom = polygon[0].y;
    for (const Vec2& v : polygon) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    // A row is drawn from the first pixel whose centre lies inside to the last, as a
    // triangle rasteriser would.
    const auto rowSpan = [&](int row, int& x0, int& x1) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        // Run for every row: the next corner is wrapped by a test, not a division.
        for (size_t i = 0, n = polygon.size(); i < n; ++i) {
            const Vec2 a = polygon[i], b = polygon[i + 1 < n ? i + 1 : 0];
            if ((y < a.y) == (y < b.y)) continue;
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        x0 = CeilToInt(left - 0.5f);
        x1 = CeilToInt(right - 0.5f);
    };
    const size_t open = spans.size();
    // Rows of the same span become one rectangle.
    const auto add = [&](int x0, int x1, int row0, int row1) {
        if (x1 <= x0) return;
        if (spans.size() > open) {
            PixelRect& last = spans.back();
            if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == row0) {
                last.h += row1 - row0;
                return;
            }
        }
        spans.push_back({x0, row0, x1 - x0, row1 - row0});
    };
    const int firstRow = static_cast<int>(std::ceil(top - 0.5f));
    const int endRow = static_cast<int>(std::ceil(bottom - 0.5f));
    // Bands are counted from row 0, so polygons that share an edge band it alike.
    const int firstBand =
        static_cast<int>(std::floor(static_cast<float>(firstRow) / static_cast<float>(rows))) * rows;
    std::vector<std::pair<int, int>> band(static_cast<size_t>(rows));
    for (int start = firstBand; start < endRow; start += rows) {
        const int row0 = std::max(start, firstRow), row1 = std::min(start + rows, endRow);
        int low0 = std::numeric_limits<int>::max(), high0 = std::numeric_limits<int>::lowest();
        int low1 = low0, high1 = high0;
        for (int row = row0; row < row1; ++row) {
            auto& [x0, x1] = band[static_cast<size_t>(row - row0)];
            rowSpan(row, x0, x1);
            low0 = std::min(low0, x0), high0 = std::max(high0, x0);
            low1 = std::min(low1, x1), high1 = std::max(high1, x1);
        }
        // Where the rows' ends lie within two pixels of each other the band is one span
        // (their union); across a shallow edge each row keeps its own.
        if (high0 - low0 <= 2 && high1 - low1 <= 2) {
            add(low0, high1, row0, row1);
            continue;
        }
        for (int row = row0; row < row1; ++row) {
            const auto& [x0, x1] = band[static_cast<size_t>(row - row0)];
            add(x0, x1, row, row + 1);
        }
    }
}

}  // namespace pn
