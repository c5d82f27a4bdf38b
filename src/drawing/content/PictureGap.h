// The missing part lies under the answer line: drawing the answer should change the picture
// along it. A stage whose finished picture adds its part somewhere else would mark a stroke
// correct that the player sees land beside the gap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

// Whether the finished picture differs from the unsolved one at a point (world units).
using PicturesDiffer = std::function<bool(Vec2 world)>;

// Share of the points along ANSWER (every few units) with a changed pixel within a
// stroke's half width of them.
float ShareOfAnswerOverChange(const std::vector<Vec2>& answer, const PicturesDiffer& differ);

// Why the change between the pictures does not follow ANSWER, or empty when it does.
std::string PictureGapFailure(const std::vector<Vec2>& answer, const PicturesDiffer& differ);

}  // namespace pn
