// Hit test of a stage's correct area.
#include "drawing/ImageSetModel.h"

#include <algorithm>

namespace pn {

bool PolygonContains(const AreaPolygon& polygon, Vec2 point) {
    if (polygon.size() < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i], b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y)) {
            const float crossX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossX) inside = !inside;
        }
    }
    return inside;
}

bool ImageSetModel::IsOverAnswerArea(Vec2 world) const {
    return std::any_of(AnswerArea.begin(), AnswerArea.end(),
                       [&](const AreaPolygon& polygon) { return PolygonContains(polygon, world); });
}

}  // namespace pn
