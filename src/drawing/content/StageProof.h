// Proves a stage playable without a window: synthetic strokes go through the same
// measurement and judgement as a finger's, and must come out as a player would expect.
// The answer line and careful variants of it must succeed; a tap, a dab, a scribble and
// the right shape in the wrong place must fail.
#pragma once

#include <string>
#include <vector>

#include "drawing/DrawResult.h"
#include "drawing/ImageSetModel.h"
#include "drawing/StageJudgement.h"

namespace pn {

// A stroke as pointer events deliver it: the press point, one point per drag event, and
// the release point. Every point is inside the drawing surface.
struct SyntheticStroke {
    std::vector<Vec2> drags;
    Vec2 press;
    Vec2 release;
};

// The point a fraction T (0..1) of the way along LINE by length.
Vec2 PointAlongPolyline(const std::vector<Vec2>& line, float t);

// Press at the first point, DRAG_COUNT drag events evenly spaced by length (the last one
// on the final point), release there: a drag drawn in DRAG_COUNT frames.
SyntheticStroke StrokeAlong(const std::vector<Vec2>& line, int dragCount);

// The stroke measured against STAGE's correct area.
DrawResult MeasureStroke(const ImageSetModel& stage, const SyntheticStroke& stroke);

// Why RESULT does not solve STAGE ("CorrectRate 0.75 below 0.8"), or empty when it does.
std::string JudgementFailure(const ImageSetModel& stage, const DrawResult& result,
                             float correctRateBorder = DEFAULT_CORRECT_RATE_BORDER);

// Every way STAGE fails its proof, one line each; empty when it passes.
std::vector<std::string> ProveStage(const ImageSetModel& stage,
                                    float correctRateBorder = DEFAULT_CORRECT_RATE_BORDER);

}  // namespace pn
