// Hit test of a stage's correct area (the same polygon rule as widget hit shapes).
#include "drawing/ImageSetModel.h"

#include <algorithm>

#include "platform/ui/Graphic.h"

namespace pn {

bool ImageSetModel::IsOverAnswerArea(Vec2 world) const {
    return std::any_of(AnswerArea.begin(), AnswerArea.end(),
                       [&](const AreaPolygon& polygon) { return PointInPolygon(polygon, world); });
}

}  // namespace pn
