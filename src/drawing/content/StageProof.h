// Proves a stage playable without a window: synthetic strokes go through the same
// measurement and judgement as a finger's, and must come out as a player would expect.
// The answer line and careful variants of it (backwards, a little off, wobbly, trembling,
// a little short or longer, the same shape a quarter smaller or larger, and the straight
// chord of a nearly straight answer) must succeed; a tap, a dab, a scribble, a stroke over
// only the middle, a straight line for a curve, a zigzag over a loop's box and the right
// shape beside or away from the target must fail.
#pragma once

#include <string>
#include <vector>

#include "drawing/DrawResult.h"
#include "drawing/ImageSetModel.h"
#include "drawing/StageJudgement.h"
#include "drawing/content/StrokeShapes.h"

namespace pn {

// A stroke as pointer events deliver it: the press point, one point per drag event, and
// the release point. Every point is inside the drawing surface.
struct SyntheticStroke {
    std::vector<Vec2> drags;
    Vec2 press;
    Vec2 release;
};

// Press at the first point, DRAG_COUNT drag events evenly spaced by length (the last one
// on the final point), release there: a drag drawn in DRAG_COUNT frames.
SyntheticStroke StrokeAlong(const std::vector<Vec2>& line, int dragCount);

// LINE drawn over SECONDS at 60 frames a second by a hand trembling by AMPLITUDE units.
SyntheticStroke TremblingStrokeAlong(const std::vector<Vec2>& line, float seconds, float amplitude);

// The stroke measured against STAGE's correct area.
DrawResult MeasureStroke(const ImageSetModel& stage, const SyntheticStroke& stroke);

// Why RESULT does not solve STAGE ("CorrectRate 0.75 below 0.8"), or empty when it does.
std::string JudgementFailure(const ImageSetModel& stage, const DrawResult& result,
                             float correctRateBorder = DEFAULT_CORRECT_RATE_BORDER);

// Every way STAGE fails its proof, one line each; empty when it passes.
std::vector<std::string> ProveStage(const ImageSetModel& stage,
                                    float correctRateBorder = DEFAULT_CORRECT_RATE_BORDER);

}  // namespace pn
