// Shapes of strokes derived from an answer line.
#include "drawing/content/StrokeShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pn {
namespace {

// Share of its length by which a closed answer's ends may lie apart.
constexpr float kClosedEndsShare = 0.2f;
// Share of the chord by which a nearly straight answer may stray from it.
constexpr float kNearlyStraightShare = 0.1f;

// Positive when b points to the left of a with y up, negative when to the right, zero when they
// are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether segments AB and CD cross at a point inside both.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // d1 and d2 tell on which side of AB the points C and D lie; d3 and d4 do the same for A and B
    // against CD.
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // Both pairs must have strictly opposite signs, so segments that merely touch at an end, or
    // overlap along one line, do not count as crossing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

void Bounds(const std::vector<Vec2>& line, Vec2& low, Vec2& high) {
    // Starting from the first point keeps the origin out of the box of a line that lies away from
    // it.
    low = high = line.empty() ? Vec2{} : line.front();
    for (Vec2 p : line) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
}

}  // namespace

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = Vec2::Dot(ab, ab);
    // The projection of p onto AB, held to the segment. For a (0, 0), b (10, 0) and p (13, 4) it
    // is 1.3, clamped to 1, so the distance is 5, measured to b. A segment of no length uses a and
    // avoids dividing by zero.
    const float t = lengthSquared > 0 ? std::clamp(Vec2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

// Zero for an empty or one-point line, which callers use to spot a line they cannot follow.
float PolylineLength(const std::vector<Vec2>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Vec2::Distance(line[i - 1], line[i]);
    return length;
}

Vec2 PointAlongPolyline(const std::vector<Vec2>& line, float t) {
    if (line.empty()) return {};
    // The whole line is measured again on each call, so sampling many points costs the number of
    // samples times the number of segments.
    const float total = PolylineLength(line);
    if (total <= 0 || t <= 0) return line.front();
    float remaining = std::min(t, 1.0f) * total;
    for (size_t i = 1; i < line.size(); ++i) {
        const float segment = Vec2::Distance(line[i - 1], line[i]);
        // On (0, 0), (30, 0), (30, 10) with t 0.8, 32 of the 40 units are to be walked: the first
        // segment uses 30, and 2 of the next 10 give (30, 2). Repeated points form segments of no
        // length, which are skipped to avoid 0 / 0.
        if (remaining <= segment && segment > 0) return Vec2::Lerp(line[i - 1], line[i], remaining / segment);
        remaining -= segment;
    }
    // Rounding can leave a sliver of length after the last segment; the end point is then the
    // answer.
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
    // A fixed 41 points whatever the length, so a corner falling between two samples is cut
    // slightly.
    for (int i = 0; i <= 40; ++i) out.push_back(PointAlongPolyline(line, from + (to - from) * i / 40.0f));
    return out;
}

std::vector<Vec2> OffsetAlong(const std::vector<Vec2>& line, float step,
                              const std::function<float(float)>& amountAt) {
    const float length = PolylineLength(line);
    // Rounding up keeps the spacing at or below the step: length 101 with step 2 gives 52 points
    // about 1.98 apart. The minimum of two protects the division by count - 1.
    const int count = std::max(2, static_cast<int>(std::ceil(length / step)) + 1);
    std::vector<Vec2> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        // The tangent over a short stretch either side, so a corner turns the normal smoothly.
        const Vec2 tangent = PointAlongPolyline(line, std::min(1.0f, t + 0.01f)) -
                             PointAlongPolyline(line, std::max(0.0f, t - 0.01f));
        const float l = tangent.Length();
        // The tangent turned a quarter to the left, so a stroke going right is moved up by a
        // positive amount. Where the tangent vanishes the point stays on the line.
        const Vec2 normal = l > 0 ? Vec2{-tangent.y / l, tangent.x / l} : Vec2{0, 0};
        out.push_back(PointAlongPolyline(line, t) + normal * amountAt(t));
    }
    return out;
}

std::vector<Vec2> Meandering(const std::vector<Vec2>& line, float ratio, float wavelength) {
    const float length = PolylineLength(line);
    // A whole number of waves makes the sine zero at both ends, so the meander starts and stops
    // where the line does.
    const float waves = std::max(1.0f, std::ceil(length / wavelength));
    const auto meander = [&](float amplitude) {
        return OffsetAlong(line, 2, [=](float t) {
            return amplitude * std::sin(t * waves * 2 * std::numbers::pi_v<float>);
        });
    };
    // The length grows steadily with the amplitude, so halving the interval finds it.
    float low = 0, high = length;
    // The comparison picks which bound the assignment writes: too short raises low, otherwise high
    // comes down. Forty halvings narrow the interval about as far as a float can tell apart.
    for (int i = 0; i < 40; ++i) {
        const float mid = (low + high) / 2;
        (PolylineLength(meander(mid)) < ratio * length ? low : high) = mid;
    }
    return meander((low + high) / 2);
}

Vec2 TremorAt(float seconds, float amplitude) {
    constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
    // The phase of 1.3 keeps the axes from starting together: at time 0 with amplitude 4 the
    // offset is (0, 3.85).
    return {amplitude * std::sin(kTwoPi * 9.0f * seconds),
            amplitude * std::sin(kTwoPi * 11.0f * seconds + 1.3f)};
}

// For a half circle of radius 100 the chord is 200 and the bulge 100, so the result is the chord
// moved 50 towards the arc.
std::vector<Vec2> StraightenedBulge(const std::vector<Vec2>& line) {
    if (line.size() < 2) return {};
    const Vec2 start = line.front(), end = line.back();
    const Vec2 chord = end - start;
    const float chordLength = chord.Length();
    // Ends close together give no useful chord. The second test covers a line of no length, where
    // the first compares 0 with 0 and the normal would divide by zero.
    if (chordLength < 0.3f * PolylineLength(line) || chordLength <= 0) return {};
    const Vec2 normal{-chord.y / chordLength, chord.x / chordLength};
    float farthest = 0;
    // The sign of the distance is kept, so the chord moves to the side the bulge is on.
    for (Vec2 p : line)
        if (const float d = Vec2::Dot(p - start, normal); std::abs(d) > std::abs(farthest)) farthest = d;
    if (std::abs(farthest) < 0.25f * chordLength) return {};
    const Vec2 halfway = normal * (farthest / 2);
    return {start + halfway, end + halfway};
}

}  // namespace pn

namespace pn {

float DeviationFromChord(const std::vector<Vec2>& line) {
    if (line.empty()) return 0;
    float farthest = 0;
    // Measured to the segment, not the endless line through it, so a hook that runs past an end
    // also counts as straying.
    for (Vec2 p : line) farthest = std::max(farthest, DistanceToSegment(p, line.front(), line.back()));
    return farthest;
}

bool IsNearlyStraight(const std::vector<Vec2>& line) {
    if (line.size() < 2) return false;
    const float chord = Vec2::Distance(line.front(), line.back());
    // On a chord of 500 the line may stray up to 50. Ends that coincide have no chord to draw, so
    // a closed line is not straight.
    return chord > 0 && DeviationFromChord(line) <= kNearlyStraightShare * chord;
}

Vec2 BoxSize(const std::vector<Vec2>& line) {
    Vec2 low, high;
    Bounds(line, low, high);
    return high - low;
}

Vec2 BoxCentre(const std::vector<Vec2>& line) {
    Vec2 low, high;
    Bounds(line, low, high);
    return (low + high) * 0.5f;
}

std::vector<Vec2> ScaledAboutCentre(const std::vector<Vec2>& line, float factor) {
    const Vec2 centre = BoxCentre(line);
    std::vector<Vec2> out;
    out.reserve(line.size());
    // With factor 0.75 a point 100 from the centre lands 75 from it.
    for (Vec2 p : line) out.push_back(centre + (p - centre) * factor);
    return out;
}

bool IsClosedOrLooping(const std::vector<Vec2>& line) {
    if (line.size() < 3) return false;
    if (Vec2::Distance(line.front(), line.back()) <= kClosedEndsShare * PolylineLength(line)) return true;
    for (size_t i = 1; i < line.size(); ++i)
        for (size_t j = i + 2; j < line.size(); ++j)
            if (SegmentsCross(line[i - 1], line[i], line[j - 1], line[j])) return true;
    return false;
}

std::vector<Vec2> BoxScribble(const std::vector<Vec2>& line, int rows) {
    Vec2 low, high;
    Bounds(line, low, high);
    const bool wide = high.x - low.x >= high.y - low.y;
    std::vector<Vec2> out;
    for (int row = 0; row < rows; ++row) {
        // Rows sit at the middle of their strips: four rows lie at 0.125, 0.375, 0.625 and 0.875
        // of the shorter side.
        const float across = (static_cast<float>(row) + 0.5f) / static_cast<float>(std::max(rows, 1));
        // Alternating direction makes a row start at the edge where the previous one ended, so the
        // join is a short step along that edge and not a diagonal.
        const bool forwards = row % 2 == 0;
        for (const float along : {forwards ? 0.0f : 1.0f, forwards ? 1.0f : 0.0f})
            out.push_back(wide ? Vec2{low.x + along * (high.x - low.x), low.y + across * (high.y - low.y)}
                               : Vec2{low.x + across * (high.x - low.x), low.y + along * (high.y - low.y)});
    }
    return out;
}

}  // namespace pn
