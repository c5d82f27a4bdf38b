// The textured triangle's coverage and texel walk in exact integer arithmetic.
#include "platform/render/TriangleBlit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace pn {
namespace {

// Corners are kept in half pixels, so that pixel centres land on whole units.
constexpr int kFixedBits = 1;
// No output is this many pixels across.
constexpr float kFarthest = 1e6f;

struct FixedPoint {
    int64_t x = 0;
    int64_t y = 0;
};

// (B - A) x (C - A).
int64_t FixedCross(FixedPoint a, FixedPoint b, FixedPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Whether pixel centres on the edge A-B are drawn: top and left edges own them, so two
// triangles sharing an edge never both draw, nor both leave out, a pixel on it.
bool OwnsItsEdge(FixedPoint a, FixedPoint b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if (n % d != 0 && ((n < 0) != (d < 0))) --q;
    return q;
}

// Weights of the three corners at one pixel centre, and how they change a pixel across
// and a pixel down.
struct Weights {
    int64_t at[3];
    int64_t across[3];
    int64_t down[3];
    int64_t bias[3];  // 0 where the edge owns its pixels, -1 where it does not
};

// N / AREA, rounded down, for N growing by a constant STEP: quotient and remainder stepped
// without dividing (a division costs dozens of additions).
struct Walk {
    int64_t quotient = 0, remainder = 0, stepQuotient = 0, stepRemainder = 0, area = 1;
    Walk() = default;
    Walk(int64_t step, int64_t area_) : area(area_) {
        stepQuotient = FloorDiv(step, area);
        stepRemainder = step - stepQuotient * area;
    }
    void Start(int64_t n) {
        quotient = FloorDiv(n, area);
        remainder = n - quotient * area;
    }
    void Step() {
        remainder += stepRemainder;
        const int64_t carry = remainder >= area;
        quotient += stepQuotient + carry;
        remainder -= carry * area;
    }
};

}  // namespace

void CopyTexturedTriangle(ConstPixelRows src, PixelRows dst, std::span<const TexturedCorner, 3> corners,
                          PixelRect clip) {
    if (!src.pixels || !dst.pixels || src.width <= 0 || src.height <= 0) return;
    FixedPoint d[3], s[3];
    for (size_t i = 0; i < 3; ++i) {
        // A corner placed by a transform gone wild (not finite, or past any output) would
        // overflow the weights; such a triangle draws nothing.
        const Vec2 p = corners[i].position, t = corners[i].uv;
        if (!(std::abs(p.x) <= kFarthest && std::abs(p.y) <= kFarthest && t.x >= 0 && t.x <= 1 && t.y >= 0 &&
              t.y <= 1))
            return;
        d[i] = {static_cast<int64_t>(static_cast<int>(corners[i].position.x)) << kFixedBits,
                static_cast<int64_t>(static_cast<int>(corners[i].position.y)) << kFixedBits};
        s[i] = {static_cast<int>(corners[i].uv.x * static_cast<float>(src.width)),
                static_cast<int>(corners[i].uv.y * static_cast<float>(src.height))};
    }
    int64_t area = FixedCross(d[0], d[1], d[2]);
    if (area == 0) return;

    // The bounding box in whole pixels, cut to the frame and the clip.
    const int64_t minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int64_t minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    const int64_t boxX = minX >> kFixedBits, boxY = minY >> kFixedBits;
    const int64_t x0 = std::max({boxX, int64_t{0}, int64_t{clip.x}});
    const int64_t y0 = std::max({boxY, int64_t{0}, int64_t{clip.y}});
    const int64_t x1 =
        std::min({boxX + ((maxX - minX) >> kFixedBits), int64_t{dst.width}, int64_t{clip.x} + clip.w});
    const int64_t y1 =
        std::min({boxY + ((maxY - minY) >> kFixedBits), int64_t{dst.height}, int64_t{clip.y} + clip.h});
    if (x1 <= x0 || y1 <= y0) return;

    // Texel corners on the far edge step one in, as the weights reach it exactly.
    const int64_t texMaxX = std::max({s[0].x, s[1].x, s[2].x}), texMinX = std::min({s[0].x, s[1].x, s[2].x});
    const int64_t texMaxY = std::max({s[0].y, s[1].y, s[2].y}), texMinY = std::min({s[0].y, s[1].y, s[2].y});
    for (FixedPoint& t : s) {
        if (texMaxX > texMinX && t.x == texMaxX) --t.x;
        if (texMaxY > texMinY && t.y == texMaxY) --t.y;
    }

    const bool clockwise = area > 0;
    const int64_t sign = clockwise ? 1 : -1;
    area *= sign;
    const FixedPoint start{(x0 << kFixedBits) + 1, (y0 << kFixedBits) + 1};
    Weights w{};
    for (size_t i = 0; i < 3; ++i) {
        // Corner I's weight is the area opposite it, spanned by the other two.
        const FixedPoint a = d[(i + 1) % 3], b = d[(i + 2) % 3];
        w.at[i] = sign * FixedCross(a, b, start);
        w.across[i] = sign * ((a.y - b.y) << kFixedBits);
        w.down[i] = sign * ((b.x - a.x) << kFixedBits);
        w.bias[i] = OwnsItsEdge(a, b, clockwise) ? 0 : -1;
    }
    const int64_t texel0x = s[0].x - s[2].x, texel1x = s[1].x - s[2].x;
    const int64_t texel0y = s[0].y - s[2].y, texel1y = s[1].y - s[2].y;
    const int64_t stepX = w.across[0] * texel0x + w.across[1] * texel1x;
    const int64_t stepY = w.across[0] * texel0y + w.across[1] * texel1y;
    const int64_t lastTexelX = src.width - 1, lastTexelY = src.height - 1;

    // Where each edge's test A + B * x + bias >= 0 starts or stops passing along the row,
    // stepped from row to row.
    Walk bounds[3];
    int64_t level[3];  // A + bias of an edge along the row (B = 0), passing when >= 0
    for (size_t i = 0; i < 3; ++i) {
        level[i] = w.at[i] + w.bias[i];
        if (w.across[i] == 0) continue;
        bounds[i] = Walk(w.down[i], w.across[i] > 0 ? w.across[i] : -w.across[i]);
        bounds[i].Start(level[i]);
    }
    Walk u(stepX, area), v(stepY, area), pair(2 * stepX, area);
    // Every pixel drawn weighs the corners' texels by shares that are never negative, so
    // its texel lies among theirs: when theirs lie in the texture, all do.
    const bool inside =
        std::min({s[0].x, s[1].x, s[2].x}) >= 0 && std::max({s[0].x, s[1].x, s[2].x}) <= lastTexelX &&
        std::min({s[0].y, s[1].y, s[2].y}) >= 0 && std::max({s[0].y, s[1].y, s[2].y}) <= lastTexelY;
    // A ramp's corners share one texture row.
    const bool oneRow = texel0y == 0 && texel1y == 0;
    for (int64_t y = y0; y < y1; ++y) {
        int64_t from = 0, to = x1 - x0 - 1;
        for (size_t i = 0; i < 3; ++i) {
            if (w.across[i] == 0) {
                if (level[i] < 0) to = -1;
            } else if (w.across[i] > 0) {
                from = std::max(from, -bounds[i].quotient);
            } else {
                to = std::min(to, bounds[i].quotient);
            }
        }
        if (from <= to) {
            const int64_t w0 = w.at[0] + w.across[0] * from, w1 = w.at[1] + w.across[1] * from;
            const int64_t nx = w0 * texel0x + w1 * texel1x + s[2].x * area;
            uint8_t* out = dst.pixels + y * dst.pitch + (x0 + from) * 4;
            const int64_t count = to - from + 1;
            u.Start(nx);
            if (inside && oneRow) {
                const uint8_t* row = src.pixels + s[2].y * src.pitch;
                // Even and odd pixels walked apart, two steps at a time: each walk waits on
                // its own last step only, so the two run side by side.
                Walk even = pair, odd = pair;
                even.quotient = u.quotient;
                even.remainder = u.remainder;
                u.Step();
                odd.quotient = u.quotient;
                odd.remainder = u.remainder;
                int64_t x = 0;
                for (; x + 1 < count; x += 2, out += 8) {
                    std::memcpy(out, row + even.quotient * 4, 4);
                    std::memcpy(out + 4, row + odd.quotient * 4, 4);
                    even.Step();
                    odd.Step();
                }
                if (x < count) std::memcpy(out, row + even.quotient * 4, 4);
            } else {
                v.Start(w0 * texel0y + w1 * texel1y + s[2].y * area);
                for (int64_t x = 0; x < count; ++x, out += 4) {
                    const int64_t tx = std::clamp(u.quotient, int64_t{0}, lastTexelX);
                    const int64_t ty = std::clamp(v.quotient, int64_t{0}, lastTexelY);
                    std::memcpy(out, src.pixels + ty * src.pitch + tx * 4, 4);
                    u.Step();
                    v.Step();
                }
            }
        }
        for (size_t i = 0; i < 3; ++i) {
            w.at[i] += w.down[i];
            level[i] += w.down[i];
            if (w.across[i] != 0) bounds[i].Step();
        }
    }
}

}  // namespace pn
