// Checks across the whole pack: no two stages may ask for nearly the same stroke in the
// same place, or a player would meet one puzzle twice under two pictures.
#pragma once

#include <string>
#include <vector>

#include "drawing/ImageSetModel.h"

namespace pn {

// Average distance from the points along A (every few units) to the nearest point of B.
float MeanDistanceToLine(const std::vector<Vec2>& a, const std::vector<Vec2>& b);

// One line for every pair of stages whose answer lines lie, on average and both ways,
// within a third of a fingertip of each other; empty when they are all apart.
std::vector<std::string> CoincidingAnswerLines(const std::vector<ImageSetModel>& stages);

}  // namespace pn
