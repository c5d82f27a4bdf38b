// Shapes of strokes derived from an answer line.
#include "drawing/content/StrokeShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pn {

// Measures polylines by length and builds altered copies of them for use as strokes.
// PointAlongPolyline is the base: Portion and OffsetAlong resample a line through it, and
// Meandering calls OffsetAlong repeatedly, measuring each try with PolylineLength. The functions
// keep no state and return new points, leaving the caller's line unchanged.
float PolylineLength(const std::vector<Vec2>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Vec2::Distance(line[i - 1], line[i]);
    return length;
}

Vec2 PointAlongPolyline(const std::vector<Vec2>& line, float t) {
    if (line.empty()) return {};
    const float total = PolylineLength(line);
    if (total <= 0 || t <= 0) return line.front();
    float remaining = std::min(t, 1.0f) * total;
    for (size_t i = 1; i < line.size(); ++i) {
        const float segment = Vec2::Distance(line[i - 1], line[i]);
        // For segments of 30 and 70 and t = 0.5, 50 units remain; the first segment takes 30, and
        // the point lies 20 / 70 along the second. Repeated points have length zero and are passed
        // over to avoid dividing by it.
        if (remaining <= segment && segment > 0) return Vec2::Lerp(line[i - 1], line[i], remaining / segment);
        remaining -= segment;
    }
    // Rounding can leave a tiny remainder after the last segment, which then means the end point.
    return line.back();
}

std::vector<Vec2> Reversed(std::vector<Vec2> line) {
    return {line.rbegin(), line.rend()};
}

std::vector<Vec2> Shifted(const std::vector<Vec2>& line, Vec2 shift) {
    std::vector<Vec2> out;
    out.reserve(line.size());
    for (Vec2 p : line) out.push_back(p + shift);
    return out;
}

std::vector<Vec2> Portion(const std::vector<Vec2>& line, float from, float to) {
    std::vector<Vec2> out;
    // The result has 41 points whatever the length, both ends included; corners between samples
    // are cut.
    for (int i = 0; i <= 40; ++i) out.push_back(PointAlongPolyline(line, from + (to - from) * i / 40.0f));
    return out;
}

std::vector<Vec2> OffsetAlong(const std::vector<Vec2>& line, float step,
                              const std::function<float(float)>& amountAt) {
    const float length = PolylineLength(line);
    // Rounding up keeps the spacing at or below STEP: 101 units at step 2 give 52 points about
    // 1.98 apart.
    const int count = std::max(2, static_cast<int>(std::ceil(length / step)) + 1);
    std::vector<Vec2> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // The tangent over a short stretch either side, so a corner turns the normal smoothly.
        const Vec2 tangent = PointAlongPolyline(line, std::min(1.0f, t + 0.01f)) -
                             PointAlongPolyline(line, std::max(0.0f, t - 0.01f));
        const float l = tangent.Length();
        // The normal points left of the drawing direction, so negative amounts move right. Without
        // a tangent the point stays put.
        const Vec2 normal = l > 0 ? Vec2{-tangent.y / l, tangent.x / l} : Vec2{0, 0};
        out.push_back(PointAlongPolyline(line, t) + normal * amountAt(t));
    }
    return out;
}

std::vector<Vec2> Meandering(const std::vector<Vec2>& line, float ratio, float wavelength) {
    const float length = PolylineLength(line);
    // 600 units at wavelength 250 give 3 waves. A whole number brings the sine back to zero at the
    // end, so both ends stay in place.
    const float waves = std::max(1.0f, std::ceil(length / wavelength));
    const auto meander = [&](float amplitude) {
        return OffsetAlong(line, 2, [=](float t) {
            return amplitude * std::sin(t * waves * 2 * std::numbers::pi_v<float>);
        });
    };
    // The length grows steadily with the amplitude, so halving the interval finds it.
    float low = 0, high = length;
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) / 2;
        (PolylineLength(meander(mid)) < ratio * length ? low : high) = mid;
    }
    return meander((low + high) / 2);
}

Vec2 TremorAt(float seconds, float amplitude) {
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    return {amplitude * std::sin(kTwoPi * 9.0f * seconds),
            amplitude * std::sin(kTwoPi * 11.0f * seconds + 1.3f)};
}

std::vector<Vec2> StraightenedBulge(const std::vector<Vec2>& line) {
    if (line.size() < 2) return {};
    const Vec2 start = line.front(), end = line.back();
    const Vec2 chord = end - start;
    const float chordLength = chord.Length();
    // Rejects nearly closed lines: 600 units of line need a chord of at least 180. The second test
    // catches a line of zero length.
    if (chordLength < 0.3f * PolylineLength(line) || chordLength <= 0) return {};
    const Vec2 normal{-chord.y / chordLength, chord.x / chordLength};
    float farthest = 0;
    for (Vec2 p : line)
        if (const float d = Vec2::Dot(p - start, normal); std::abs(d) > std::abs(farthest)) farthest = d;
    if (std::abs(farthest) < 0.25f * chordLength) return {};
    // The sign of farthest keeps the bulge's side. With a chord of 600 and a bulge of 200, above
    // the limit of 150, the straight line lies 100 off the chord.
    const Vec2 halfway = normal * (farthest / 2);
    return {start + halfway, end + halfway};
}

}  // namespace pn
