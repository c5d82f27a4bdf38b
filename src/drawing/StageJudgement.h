// The rules that decide the game: whether a stroke solves the stage, which stage a level
// plays, and how the level is labelled.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/DrawResult.h"
#include "drawing/RangeFloat.h"
#include "drawing/StageCatalog.h"

namespace pn {

inline constexpr float DEFAULT_CORRECT_RATE_BORDER = 0.8f;

// The stage view and the stage model both carry the three ranges.
template <class T>
concept HasStageRanges = requires(const T& t) {
    { t.DistanceRange } -> std::convertible_to<RangeFloat>;
    { t.WidthRange } -> std::convertible_to<RangeFloat>;
    { t.HeightRange } -> std::convertible_to<RangeFloat>;
};

// Correct rate (at least the border, inclusive; NaN fails), then length, width and height,
// each inside its range.
template <HasStageRanges T>
bool IsSuccess(const T& imageSet, const DrawResult& result,
               float correctRateBorder = DEFAULT_CORRECT_RATE_BORDER) {
    return result.CorrectRate() >= correctRateBorder && imageSet.DistanceRange.IsInner(result.Distance) &&
           imageSet.WidthRange.IsInner(result.RectWidth) && imageSet.HeightRange.IsInner(result.RectHeight);
}

// Level n plays entry (n - 1) of the stage id list, cycling; a listed id without a stage
// falls back to the catalog's own order at the same level. Logs "idList: " and the list
// length. An empty id list uses the catalog order; an empty catalog returns the listed id
// (or 0), so nothing here can index out of range.
int32_t GetStageIdFromLevel(int level, const std::vector<int32_t>& stageIdList, const StageCatalog& stages);
// The same choice without the log line, for lookups that set no level up (the stage list's cards).
int32_t StageIdAtLevel(int level, const std::vector<int32_t>& stageIdList, const StageCatalog& stages);

// The level label's text from the UI text table: "Level" immediately followed by the number, "Level12".
std::string DayText(int level);

}  // namespace pn
