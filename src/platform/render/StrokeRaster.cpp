// Stroke coverage by distance to the nearest segment, each segment visited only along
// the rows and columns its capsule reaches.
#include "platform/render/StrokeRaster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace pn {
namespace {

// The least the mask grows past what a stroke needs when it must grow.
constexpr int kGrowMargin = 64;
// Segments reaching farther than this off the mask are cut to what shows before drawing.
constexpr double kFarPixels = 4096;
// Bounds the dashes drawn along one segment, however fine the pattern.
constexpr double kMaxDashesPerSegment = 100000;

std::atomic<uint64_t> nextId{1};

// V as a whole pixel within [LO, HI], cut there before it is made a whole number.
int ToPixel(float v, int lo, int hi) {
    return static_cast<int>(std::clamp(v, static_cast<float>(lo), static_cast<float>(hi)));
}

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Widens [LO, HI] to the points where the row at height Y crosses the edge P-Q.
void CrossRow(Vec2 p, Vec2 q, float y, float& lo, float& hi) {
    if ((p.y - y) * (q.y - y) > 0) return;
    if (p.y == q.y) {
        lo = std::min({lo, p.x, q.x});
        hi = std::max({hi, p.x, q.x});
        return;
    }
    const float x = p.x + (y - p.y) / (q.y - p.y) * (q.x - p.x);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
}

// Widens [LO, HI] to where the row at height Y crosses the disc at CENTRE.
void CrossDisc(Vec2 centre, float reach, float y, float& lo, float& hi) {
    const float dy = y - centre.y;
    if (std::abs(dy) > reach) return;
    const float half = std::sqrt(reach * reach - dy * dy);
    lo = std::min(lo, centre.x - half);
    hi = std::max(hi, centre.x + half);
}

}  // namespace

bool PixelBox::Contains(const PixelBox& other) const {
    return other.Empty() || (!Empty() && other.x >= x && other.y >= y && other.Right() <= Right() &&
                             other.Bottom() <= Bottom());
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    const int left = std::max(x, other.x), top = std::max(y, other.y);
    const int right = std::min(Right(), other.Right()), bottom = std::min(Bottom(), other.Bottom());
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

StrokeRaster::StrokeRaster() : _id(nextId++) {}

StrokeRaster::StrokeRaster(const StrokeRaster&) : StrokeRaster() {}

StrokeRaster& StrokeRaster::operator=(const StrokeRaster& other) {
    if (this != &other) Clear();
    return *this;
}

uint8_t StrokeRaster::CoverageAt(int x, int y) const {
    if (x < _bounds.x || y < _bounds.y || x >= _bounds.Right() || y >= _bounds.Bottom()) return 0;
    return Row(y - _bounds.y)[x - _bounds.x];
}

PixelBox StrokeRaster::TakeChanged(uint64_t reader) {
    PixelBox changed = _changed;
    if (reader != _reader || _relaid) changed = {0, 0, _bounds.w, _bounds.h};
    _reader = reader;
    _relaid = false;
    _changed = {};
    return changed;
}

void StrokeRaster::Clear() {
    _points.clear();
    _along.clear();
    _bounds = {};
    _mask.clear();
    _tiles.clear();
    _changed = {};
    _relaid = true;
}

StrokeRaster::Segment StrokeRaster::SegmentAt(std::span<const Vec2> points, size_t index,
                                              double along) const {
    // The first "segment" is the first point alone, so a single point draws as a disc.
    if (index == 0) return {points[0], points[0], 0};
    return {points[index - 1], points[index], along};
}

PixelBox StrokeRaster::BoxOf(const Segment& s) const {
    const float reach = _width / 2 + 1.5f;
    const float left = std::floor(std::min(s.a.x, s.b.x) - reach);
    const float top = std::floor(std::min(s.a.y, s.b.y) - reach);
    const float right = std::ceil(std::max(s.a.x, s.b.x) + reach);
    const float bottom = std::ceil(std::max(s.a.y, s.b.y) + reach);
    // Far-off points are cut to the limit before they become whole pixels.
    const int x0 = ToPixel(left, _limit.x, _limit.Right()), x1 = ToPixel(right, _limit.x, _limit.Right());
    const int y0 = ToPixel(top, _limit.y, _limit.Bottom()), y1 = ToPixel(bottom, _limit.y, _limit.Bottom());
    return PixelBox{x0, y0, x1 - x0, y1 - y0}.Intersect(_limit);
}

void StrokeRaster::Reserve(const PixelBox& needed) {
    if (_bounds.Contains(needed)) return;
    PixelBox grown = needed.Union(_bounds);
    // Half as much again as it holds, at least the margin, so a stroke that keeps going
    // outward is laid out anew only a few times.
    const int marginX = std::max(kGrowMargin, grown.w / 4), marginY = std::max(kGrowMargin, grown.h / 4);
    grown = PixelBox{grown.x - marginX, grown.y - marginY, grown.w + 2 * marginX, grown.h + 2 * marginY}
                .Intersect(_limit);
    std::vector<uint8_t> mask(static_cast<size_t>(grown.w) * static_cast<size_t>(grown.h), 0);
    for (int y = 0; y < _bounds.h; ++y)
        std::copy_n(
            Row(y), _bounds.w,
            mask.begin() + (static_cast<ptrdiff_t>(y + _bounds.y - grown.y) * grown.w + _bounds.x - grown.x));
    _mask = std::move(mask);
    _bounds = grown;
    _tiles.assign(static_cast<size_t>(TilesAcross() * TilesDown()), 0);
    for (int y = 0; y < _bounds.h; ++y) {
        const uint8_t* row = Row(y);
        for (int x = 0; x < _bounds.w; ++x)
            if (row[x]) _tiles[static_cast<size_t>((y / kTile) * TilesAcross() + x / kTile)] = 1;
    }
    _changed = {};
    _relaid = true;
}

void StrokeRaster::Update(std::span<const Vec2> points, float width, const PixelBox& limit,
                          DashPattern dashes) {
    const bool drawable = !points.empty() && width > 0 && std::isfinite(width) && !limit.Empty() &&
                          std::all_of(points.begin(), points.end(), Finite);
    if (dashes.Dashed() &&
        !(std::isfinite(dashes.dash) && std::isfinite(dashes.gap) && dashes.dash + dashes.gap >= 1))
        dashes = {};
    if (!drawable) {
        if (!_points.empty()) Clear();
        return;
    }
    const bool restyled = width != _width || !(dashes == _dashes) || !(limit == _limit);
    size_t same = 0;
    if (!restyled) {
        const size_t common = std::min(points.size(), _points.size());
        while (same < common && points[same] == _points[same]) ++same;
        if (same == points.size() && same == _points.size()) return;
    } else {
        Clear();
    }
    _width = width;
    _dashes = dashes;
    _limit = limit;

    // The segments from SAME on are the ones that changed: segment i ends at point i.
    PixelBox removed;
    for (size_t i = same; i < _points.size(); ++i)
        removed = removed.Union(BoxOf(SegmentAt(_points, i, i > 0 ? _along[i - 1] : 0)));
    _points.assign(points.begin(), points.end());
    _along.resize(_points.size());
    for (size_t i = same; i < _points.size(); ++i)
        _along[i] = i == 0 ? 0
                           : _along[i - 1] + std::hypot(double{_points[i].x} - _points[i - 1].x,
                                                        double{_points[i].y} - _points[i - 1].y);
    PixelBox added;
    for (size_t i = same; i < _points.size(); ++i)
        added = added.Union(BoxOf(SegmentAt(_points, i, i > 0 ? _along[i - 1] : 0)));
    Reserve(added);
    if (_bounds.Empty()) return;

    const PixelBox whole{0, 0, _bounds.w, _bounds.h};
    auto local = [&](const PixelBox& box) {
        return PixelBox{box.x - _bounds.x, box.y - _bounds.y, box.w, box.h}.Intersect(whole);
    };
    auto segment = [&](size_t i) { return SegmentAt(_points, i, i > 0 ? _along[i - 1] : 0); };
    PixelBox dirty = local(added);
    if (!removed.Empty()) {
        // What left must be wiped, then the segments that still reach there drawn again.
        dirty = local(removed.Union(added));
        for (int y = dirty.y; y < dirty.Bottom(); ++y)
            std::fill_n(_mask.begin() + (static_cast<ptrdiff_t>(y) * _bounds.w + dirty.x), dirty.w,
                        uint8_t{0});
        for (size_t i = 0; i < same; ++i)
            if (!local(BoxOf(segment(i))).Intersect(dirty).Empty()) Cover(segment(i), dirty);
    }
    for (size_t i = same; i < _points.size(); ++i) Cover(segment(i), dirty);
    _changed = _changed.Union(dirty);
}

void StrokeRaster::Cover(const Segment& s, const PixelBox& clip) {
    // Only the part of the segment within reach of CLIP shows there; cutting it to that
    // first keeps far-off points (and long runs of dashes) out of the work, and the sums in
    // doubles keep even the widest-spread finite points exact enough.
    const double originX = _bounds.x, originY = _bounds.y;
    const double ax = s.a.x - originX, ay = s.a.y - originY, dx = double{s.b.x} - s.a.x,
                 dy = double{s.b.y} - s.a.y;
    const double reach = _width / 2.0 + 1.0;
    double t0 = 0, t1 = 1;
    const auto keep = [&](double p, double q) {  // keeps the part where p * t <= q
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!keep(-dx, ax - (clip.x - reach)) || !keep(dx, clip.Right() + reach - ax) ||
        !keep(-dy, ay - (clip.y - reach)) || !keep(dy, clip.Bottom() + reach - ay))
        return;
    // A segment whose ends lie near the mask is drawn whole, so its pixels come out the
    // same whatever part of the mask is being drawn.
    if (std::abs(ax) < kFarPixels + _bounds.w && std::abs(ax + dx) < kFarPixels + _bounds.w &&
        std::abs(ay) < kFarPixels + _bounds.h && std::abs(ay + dy) < kFarPixels + _bounds.h) {
        t0 = 0;
        t1 = 1;
    }
    const auto at = [&](double t) {
        return Vec2{static_cast<float>(s.a.x + dx * t), static_cast<float>(s.a.y + dy * t)};
    };
    if (!_dashes.Dashed()) {
        CoverPiece(at(t0), at(t1), clip);
        return;
    }
    const double length = std::hypot(dx, dy);
    const double from = s.along + t0 * length, to = s.along + t1 * length;
    const double period = double{_dashes.dash} + _dashes.gap;
    if (!std::isfinite(from) || !std::isfinite(to) || length <= 0) {
        if (length <= 0 && std::fmod(s.along, period) <= _dashes.dash) CoverPiece(s.a, s.a, clip);
        return;
    }
    // The dashes that overlap [from, to] of the stroke; a cut segment holds few.
    const double first = std::floor(from / period), last = std::floor(to / period);
    for (double k = first; k <= last && k - first < kMaxDashesPerSegment; ++k) {
        const double start = std::max(k * period, from), end = std::min(k * period + _dashes.dash, to);
        if (end < start) continue;
        CoverPiece(at((start - s.along) / length), at((end - s.along) / length), clip);
    }
}

void StrokeRaster::CoverPiece(Vec2 a, Vec2 b, const PixelBox& clip) {
    // Worked in output pixels, so a pixel's coverage does not hang on where the mask lies.
    const PixelBox area{clip.x + _bounds.x, clip.y + _bounds.y, clip.w, clip.h};
    const float radius = _width / 2;
    // A pixel is touched while its centre lies within half a pixel past the edge; a line
    // thinner than a pixel is as faint as it is thin.
    const float reach = radius + 0.5f;
    const float peak = std::min(1.0f, _width);
    const Vec2 d = b - a;
    const float length2 = Vec2::Dot(d, d);
    const Vec2 side = length2 > 0 ? Vec2{-d.y, d.x} * (reach / std::sqrt(length2)) : Vec2{};
    const Vec2 corners[4] = {a + side, b + side, b - side, a - side};
    const int top = ToPixel(std::floor(std::min(a.y, b.y) - reach), area.y, area.Bottom() - 1);
    const int bottom = ToPixel(std::ceil(std::max(a.y, b.y) + reach), area.y, area.Bottom() - 1);
    const int across = TilesAcross();
    for (int y = top; y <= bottom; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        CrossDisc(a, reach, cy, lo, hi);
        CrossDisc(b, reach, cy, lo, hi);
        if (length2 > 0)
            for (int e = 0; e < 4; ++e) CrossRow(corners[e], corners[(e + 1) % 4], cy, lo, hi);
        if (lo > hi || hi - 0.5f < static_cast<float>(area.x) ||
            lo - 0.5f > static_cast<float>(area.Right() - 1))
            continue;
        const int x0 = ToPixel(std::floor(lo - 0.5f), area.x, area.Right() - 1);
        const int x1 = ToPixel(std::ceil(hi - 0.5f), area.x, area.Right() - 1);
        const int localY = y - _bounds.y;
        uint8_t* row =
            _mask.data() + static_cast<size_t>(localY) * static_cast<size_t>(_bounds.w) - _bounds.x;
        uint8_t* tiles = _tiles.data() + static_cast<size_t>((localY / kTile) * across);
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f, cy};
            const float t = length2 > 0 ? std::clamp(Vec2::Dot(p - a, d) / length2, 0.0f, 1.0f) : 0.0f;
            const float distance = Vec2::Distance(p, a + d * t);
            const float coverage = std::clamp(reach - distance, 0.0f, peak);
            const auto value = static_cast<uint8_t>(coverage * 255 + 0.5f);
            if (value > row[x]) {
                row[x] = value;
                tiles[(x - _bounds.x) / kTile] = 1;
            }
        }
    }
}

}  // namespace pn
