// Cross-stage checks of the content pack.
#include "drawing/content/PackProof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "drawing/content/StrokeShapes.h"

namespace pn {
namespace {

constexpr float kStep = 5;
// Two answer lines this close on average are one stroke: a player's strokes wander more.
constexpr float kCoincidingDistance = 30;

float DistanceToLine(Vec2 p, const std::vector<Vec2>& line) {
    // A single point has no segment, so the loop below would leave the distance infinite.
    if (line.size() == 1) return Vec2::Distance(p, line[0]);
    float nearest = std::numeric_limits<float>::infinity();
    for (size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(p, line[i - 1], line[i]));
    return nearest;
}

}  // namespace

float MeanDistanceToLine(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    // Infinity keeps an empty line from counting as coinciding with anything.
    if (a.empty() || b.empty()) return std::numeric_limits<float>::infinity();
    // At least two samples, so the division by count - 1 below cannot be by zero.
    const int count = std::max(2, static_cast<int>(PolylineLength(a) / kStep) + 1);
    float sum = 0;
    for (int i = 0; i < count; ++i)
        sum +=
            DistanceToLine(PointAlongPolyline(a, static_cast<float>(i) / static_cast<float>(count - 1)), b);
    return sum / static_cast<float>(count);
}

std::vector<std::string> CoincidingAnswerLines(const std::vector<ImageSetModel>& stages) {
    std::vector<std::string> problems;
    for (size_t i = 0; i < stages.size(); ++i)
        for (size_t j = i + 1; j < stages.size(); ++j) {
            const std::vector<Vec2>&a = stages[i].AnswerLine, &b = stages[j].AnswerLine;
            // The larger of the two directions decides. A 100-unit line lying on one end of a
            // straight 1000-unit line averages 0 one way but about 405 the other, so the pair
            // counts as apart.
            const float apart = std::max(MeanDistanceToLine(a, b), MeanDistanceToLine(b, a));
            // A mean of exactly 30 still counts as apart.
            if (apart >= kCoincidingDistance) continue;
            char mean[32];
            std::snprintf(mean, sizeof mean, "%.1f", static_cast<double>(apart));
            problems.push_back("stages " + std::to_string(stages[i].Id) + " and " +
                               std::to_string(stages[j].Id) +
                               " ask for nearly the same stroke in the same place (their answer lines lie " +
                               mean + " apart on average)");
        }
    return problems;
}

}  // namespace pn
