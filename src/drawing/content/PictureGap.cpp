// Where the finished picture differs from the unsolved one, along the answer line.
#include "drawing/content/PictureGap.h"

#include <algorithm>
#include <cmath>

#include "drawing/content/StrokeShapes.h"

namespace pn {
namespace {

constexpr float kGapStep = 8;
// About half the width of a drawn part: a tube's edge still counts as under the stroke.
constexpr float kReach = 18;
// Some of the answer may run behind the picture (a stem under its cherries, a string
// into its knot), but most of it must show the part.
constexpr float kLeastShare = 0.7f;

bool ChangedNear(Vec2 p, const PicturesDiffer& differ) {
    if (differ(p)) return true;
    for (float radius : {kReach / 2, kReach})
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 0.785398f;
            if (differ(p + Vec2{std::cos(a), std::sin(a)} * radius)) return true;
        }
    return false;
}

}  // namespace

float ShareOfAnswerOverChange(const std::vector<Vec2>& answer, const PicturesDiffer& differ) {
    const float length = PolylineLength(answer);
    const int count = std::max(2, static_cast<int>(length / kGapStep) + 1);
    int changed = 0;
    for (int i = 0; i < count; ++i)
        if (ChangedNear(PointAlongPolyline(answer, static_cast<float>(i) / static_cast<float>(count - 1)),
                        differ))
            ++changed;
    return static_cast<float>(changed) / static_cast<float>(count);
}

std::string PictureGapFailure(const std::vector<Vec2>& answer, const PicturesDiffer& differ) {
    const float share = ShareOfAnswerOverChange(answer, differ);
    if (share >= kLeastShare) return {};
    return "the finished picture changes along only " + std::to_string(static_cast<int>(share * 100)) +
           " % of the answer line; the missing part must lie under it";
}

}  // namespace pn
