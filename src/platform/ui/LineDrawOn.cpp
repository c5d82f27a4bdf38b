// Draw-on by arc length with an ease-out, quick at first and settling at the end.
#include "platform/ui/LineDrawOn.h"

#include <algorithm>
#include <cmath>

namespace pn {
namespace {

// Lengths ignore z. OnEnable restarts the clock and Update turns elapsed time into an eased share,
// which Show uses to cut each stored full line into its renderer. Cutting from the stored copy is
// what lets points removed earlier come back.
float Distance(Vec3 a, Vec3 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

std::vector<Vec3> LineDrawOn::Prefix(const std::vector<Vec3>& points, double share) {
    if (points.size() < 2 || share >= 1.0) return points;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Distance(points[i - 1], points[i]);
    float left = total * static_cast<float>(std::max(0.0, share));
    std::vector<Vec3> cut{points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
        const float piece = Distance(points[i - 1], points[i]);
        // For (0,0), (10,0), (10,10) at share 0.75, 15 of 20 units are wanted: the first piece
        // leaves 5, and the second is cut halfway, at (10,5).
        if (piece >= left) {
            const float t = piece > 0 ? left / piece : 0;
            cut.push_back(points[i - 1] + (points[i] - points[i - 1]) * t);
            return cut;
        }
        left -= piece;
        cut.push_back(points[i]);
    }
    return cut;
}

void LineDrawOn::OnEnable() {
    // Taken once only, since a renderer hidden partway through still holds a cut line.
    if (_lines.empty())
        for (LineRenderer* line : GetGameObject().GetComponents<LineRenderer>())
            _lines.push_back({Ref<LineRenderer>(*line), line->Positions()});
    _elapsed = 0;
    Show(0);
}

void LineDrawOn::Update() {
    if (Progress() >= 1.0) return;
    _elapsed += GetEngine().Time().deltaTime;
    const double t = Progress();
    Show(1.0 - (1.0 - t) * (1.0 - t));
}

void LineDrawOn::Show(double share) {
    for (Line& line : _lines)
        if (LineRenderer* renderer = line.renderer.Get()) renderer->SetPositions(Prefix(line.full, share));
}

}  // namespace pn
