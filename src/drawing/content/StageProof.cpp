// Synthetic strokes for the content check.
#include "drawing/content/StageProof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/StrokeMeter.h"
#include "platform/engine/RectTransform.h"

namespace pn {
namespace {

// TremblingStrokeAlong turns seconds into drag events at this rate: the 2 s stroke becomes 120.
constexpr float kFramesPerSecond = 60;
// A slow, careful stroke and the tremor of the hand that draws it: a few canvas units
// (a fraction of a millimetre on a phone) at the rhythm a steady hand trembles with.
constexpr float kSlowStrokeSeconds = 2;
// Applied to x and y separately, so the pointer can stray up to about 5.7 units when both peak
// together.
constexpr float kTremorAmplitude = 4;
// "Beside the target": more than a fingertip's reach away, though still close by.
constexpr float kBesideDistance = 200;
// "Far from the target".
constexpr float kAwayDistance = 300;
// The same shape drawn a quarter smaller or larger.
constexpr float kSmallerShape = 0.75f;
// ProveStage skips a scaled copy that would leave the canvas, so an answer near an edge may be
// tried at the smaller size alone.
constexpr float kLargerShape = 1.25f;
// A scribble over a loop's box runs to and fro at least this often, and never more than
// a careless hand would.
constexpr int kLeastScribbleRows = 3;
// Caps the row search in ProveStage when the stage's distance range would let through a still
// longer zigzag.
constexpr int kMostScribbleRows = 12;
// A loop narrower than this lies within a fingertip's reach of its own line, and of the line
// a quarter smaller, nearly to its middle; no correct area can tell a scribble over it from it.
constexpr float kLeastScribbledLoop = 300;

// Shifting to the negative side multiplies a zero component into -0, which compares equal to 0 and
// is replaced before printing. The buffer holds the largest float, 39 digits, with its sign and
// two decimals.
std::string Fixed(float value, int decimals = 1) {
    if (value == 0) value = 0;  // no "-0" in messages
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

// An empty string means the value is in range; JudgementFailure relies on that to pick the first
// range that fails.
std::string RangeFailure(const char* what, float value, const RangeFloat& range) {
    if (range.IsInner(value)) return {};
    return std::string(what) + " " + Fixed(value) + " outside " + Fixed(range.Min) + ".." + Fixed(range.Max);
}

// The canvas edges count as inside. ProveStage uses this to leave out moved or scaled strokes that
// no finger could draw.
bool OnCanvas(const std::vector<Vec2>& line) {
    return std::all_of(line.begin(), line.end(), [](Vec2 p) {
        return p.x >= 0 && p.x <= kCanvasSize.x && p.y >= 0 && p.y <= kCanvasSize.y;
    });
}

// The unit direction across LINE's bounding box's shorter side: sideways to the stroke.
Vec2 Sideways(const std::vector<Vec2>& line) {
    // Dereferencing these iterators needs a line with at least one point; ProveStage calls this
    // after its length test has ruled out an empty answer.
    auto [minX, maxX] =
        std::minmax_element(line.begin(), line.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    auto [minY, maxY] =
        std::minmax_element(line.begin(), line.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    // A box 400 wide and 100 high gives (0, 1), so the stroke is moved up or down. A square box
    // counts as wide.
    return maxX->x - minX->x >= maxY->y - minY->y ? Vec2{0, 1} : Vec2{1, 0};
}

}  // namespace

// The press takes fraction 0 and the drags start at 1 / dragCount, so the first point is not sent
// twice. With 30 drags the fractions run 1/30, 2/30 and so on to 1, and the release repeats the
// last point. A count of zero leaves a press and a release with no drags.
SyntheticStroke StrokeAlong(const std::vector<Vec2>& line, int dragCount) {
    SyntheticStroke stroke;
    stroke.press = PointAlongPolyline(line, 0);
    for (int k = 1; k <= dragCount; ++k)
        stroke.drags.push_back(
            PointAlongPolyline(line, static_cast<float>(k) / static_cast<float>(dragCount)));
    stroke.release = PointAlongPolyline(line, 1);
    return stroke;
}

SyntheticStroke TremblingStrokeAlong(const std::vector<Vec2>& line, float seconds, float amplitude) {
    // At least one frame, because the fraction below divides by frames and the release reads the
    // last drag.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
    const auto at = [&](int frame) {
        const float t = static_cast<float>(frame) / static_cast<float>(frames);
        // Progress along the line depends on the share of frames done, the tremor on elapsed time,
        // so a slower stroke trembles more often over the same length.
        const Vec2 p = PointAlongPolyline(line, t) + TremorAt(frame / kFramesPerSecond, amplitude);
        // The tremor could push a point past the edge, but a SyntheticStroke promises points
        // inside the drawing surface.
        return Vec2{std::clamp(p.x, 0.0f, kCanvasSize.x), std::clamp(p.y, 0.0f, kCanvasSize.y)};
    };
    SyntheticStroke stroke;
    stroke.press = at(0);
    for (int frame = 1; frame <= frames; ++frame) stroke.drags.push_back(at(frame));
    // Copies the last drag rather than the line's end, so lifting the finger adds no extra
    // movement.
    stroke.release = stroke.drags.back();
    return stroke;
}

// Feeds a fresh meter in the order enter, press, drags, release and then reads the result, so
// nothing carries over between strokes. Each point goes in with its own test against the stage's
// answer area.
DrawResult MeasureStroke(const ImageSetModel& stage, const SyntheticStroke& stroke) {
    StrokeMeter meter;
    meter.Enter();
    meter.Press(stroke.press, stage.IsOverAnswerArea(stroke.press));
    for (Vec2 p : stroke.drags) meter.Drag(p, stage.IsOverAnswerArea(p));
    meter.Release({stroke.release.x, stroke.release.y, meter.SelfZ()},
                  stage.IsOverAnswerArea(stroke.release));
    return meter.Result();
}

// IsSuccess decides; the checks after it just find words for a refusal. The rate is looked at
// first, then distance, width and height, so a stroke wrong in several ways is reported for the
// first of these.
std::string JudgementFailure(const ImageSetModel& stage, const DrawResult& result, float correctRateBorder) {
    if (IsSuccess(stage, result, correctRateBorder)) return {};
    // Written as a negated >= so that a rate that is not a number also lands here.
    if (!(result.CorrectRate() >= correctRateBorder))
        return "CorrectRate " + Fixed(result.CorrectRate(), 2) + " below " + Fixed(correctRateBorder, 2);
    for (const std::string& why : {RangeFailure("Distance", result.Distance, stage.DistanceRange),
                                   RangeFailure("RectWidth", result.RectWidth, stage.WidthRange),
                                   RangeFailure("RectHeight", result.RectHeight, stage.HeightRange)})
        if (!why.empty()) return why;
    // Reached when IsSuccess refuses although the rate and the three ranges pass here, so the
    // caller still gets a non-empty reason.
    return "judged a failure";
}

// Builds variants of the answer line, measures and judges them, and gathers a line for each wrong
// outcome instead of stopping at the first. Strokes that must succeed come first, then those that
// must fail, and last the moved copies, which also need room on the canvas.
std::vector<std::string> ProveStage(const ImageSetModel& stage, float correctRateBorder) {
    std::vector<std::string> problems;
    const std::vector<Vec2>& answer = stage.AnswerLine;
    const float length = PolylineLength(answer);
    // Returns at once because the variants below need a real line: they read its front and back
    // and skip its first point. An empty or one-point answer has length 0 and ends here too.
    if (length < 60) {
        problems.push_back("the answer line is only " + Fixed(length) +
                           " long; one stroke needs at least 60");
        return problems;
    }
    // About one drag per 2 units: a 600-unit line gets 300. This tests the shape itself, without
    // the wide gaps of a fast stroke.
    const auto dense = [&](const std::vector<Vec2>& line) {
        return StrokeAlong(line, std::max(2, static_cast<int>(PolylineLength(line) / 2)));
    };
    // Both helpers append to problems and carry on, so one run reports every variant that came out
    // wrong.
    const auto mustSucceed = [&](const std::string& name, const SyntheticStroke& stroke) {
        const std::string why = JudgementFailure(stage, MeasureStroke(stage, stroke), correctRateBorder);
        if (!why.empty()) problems.push_back(name + " fails (" + why + "), but must succeed");
    };
    const auto mustFail = [&](const std::string& name, const SyntheticStroke& stroke) {
        if (IsSuccess(stage, MeasureStroke(stage, stroke), correctRateBorder))
            problems.push_back(name + " succeeds, but must fail");
    };
    // Positive amounts move the stroke to the left of its direction of travel, negative ones to
    // the right.
    const auto offset = [&](const std::function<float(float)>& amountAt) {
        return dense(OffsetAlong(answer, 2, amountAt));
    };

    // Half a second at 60 frames is 30 drags, so a 600-unit answer is sampled 20 units apart.
    mustSucceed("the answer line drawn at 60 frames a second over 0.5 s", StrokeAlong(answer, 30));
    mustSucceed("the answer line drawn densely", dense(answer));
    mustSucceed("the answer line drawn backwards", StrokeAlong(Reversed(answer), 30));
    mustSucceed("the answer line drawn with a wobble",
                offset([](float t) { return 12.0f * std::sin(t * 6.0f * 3.14159265f); }));
    mustSucceed("the answer line drawn 20 units to one side", offset([](float) { return 20.0f; }));
    mustSucceed("the answer line drawn 20 units to the other side", offset([](float) { return -20.0f; }));
    mustSucceed("the answer line drawn slowly (2 s at 60 frames a second) with a trembling hand",
                TremblingStrokeAlong(answer, kSlowStrokeSeconds, kTremorAmplitude));
    // With a wave per 250 units, a 600-unit answer gets 3 waves, 600 / 250 rounded up.
    mustSucceed("the answer line drawn half as long again, meandering", dense(Meandering(answer, 1.5f, 250)));
    mustSucceed("the answer line stopping a tenth short of each end", dense(Portion(answer, 0.1f, 0.9f)));
    if (IsNearlyStraight(answer))
        mustSucceed("the answer's chord (the answer is within a tenth of straight)",
                    dense({answer.front(), answer.back()}));
    for (float factor : {kSmallerShape, kLargerShape})
        if (const std::vector<Vec2> scaled = ScaledAboutCentre(answer, factor); OnCanvas(scaled))
            mustSucceed("the answer line scaled by " + Fixed(factor, 2) + " about its centre", dense(scaled));

    // No drags at all: the press and the release fall on the same point.
    mustFail("a tap at the start of the answer line", SyntheticStroke{{}, answer.front(), answer.front()});
    mustFail("a dab over the middle third of the answer line", dense(Portion(answer, 0.33f, 0.66f)));
    // Three legs: along the line, back, and along again.
    std::vector<Vec2> scribble = answer;
    const std::vector<Vec2> back = Reversed(answer);
    // Starting from begin() + 1 leaves out the turning point, which the previous leg has already
    // added.
    scribble.insert(scribble.end(), back.begin() + 1, back.end());
    scribble.insert(scribble.end(), answer.begin() + 1, answer.end());
    mustFail("a scribble up and down the answer line", dense(scribble));
    // Half the answer out and the same half back is about as long as the whole answer, so total
    // length alone cannot give this stroke away.
    std::vector<Vec2> middle = Portion(answer, 0.25f, 0.75f);
    const std::vector<Vec2> middleBack = Reversed(middle);
    middle.insert(middle.end(), middleBack.begin() + 1, middleBack.end());
    mustFail("a stroke back and forth over the middle half of the answer line", dense(middle));
    if (const std::vector<Vec2> straight = StraightenedBulge(answer); !straight.empty())
        mustFail("a straight line across the curve of the answer line", dense(straight));
    if (const Vec2 box = BoxSize(answer);
        IsClosedOrLooping(answer) && std::min(box.x, box.y) >= kLeastScribbledLoop) {
        // The densest zigzag the distance range lets through, so it is not refused on length alone.
        int rows = kLeastScribbleRows;
        // Adds rows while one more still fits the distance range. Over a 400 x 400 box 4 rows
        // measure 1900 and 5 measure 2320, so a maximum of 2000 stops at 4. Three rows are used
        // even when they are already too long.
        while (rows < kMostScribbleRows &&
               PolylineLength(BoxScribble(answer, rows + 1)) <= stage.DistanceRange.Max)
            ++rows;
        mustFail("a scribble of " + std::to_string(rows) + " rows over the answer's bounding box",
                 dense(BoxScribble(answer, rows)));
    }

    int besideTried = 0;
    const Vec2 sideways = Sideways(answer);
    for (float side : {1.0f, -1.0f}) {
        const Vec2 shift = sideways * (side * kBesideDistance);
        const std::vector<Vec2> moved = Shifted(answer, shift);
        // A copy off the canvas could not be drawn, so it proves nothing and is not counted as
        // tried.
        if (!OnCanvas(moved)) continue;
        ++besideTried;
        mustFail("the answer line drawn beside the target, moved by (" + Fixed(shift.x, 0) + ", " +
                     Fixed(shift.y, 0) + ")",
                 dense(moved));
    }
    // With neither side tried the stage would pass without this proof, so that is itself a
    // problem.
    if (besideTried == 0)
        problems.push_back("the answer line is too near the canvas edges to test a stroke beside it");
    int shiftsTried = 0;
    for (Vec2 shift :
         {Vec2{kAwayDistance, 0}, Vec2{-kAwayDistance, 0}, Vec2{0, kAwayDistance}, Vec2{0, -kAwayDistance}}) {
        const std::vector<Vec2> moved = Shifted(answer, shift);
        if (!OnCanvas(moved)) continue;
        ++shiftsTried;
        mustFail("the answer line moved by (" + Fixed(shift.x, 0) + ", " + Fixed(shift.y, 0) + ")",
                 dense(moved));
    }
    // At least two of the four directions must fit on the canvas for the miss to count as tested.
    if (shiftsTried < 2) problems.push_back("the answer line is too near the canvas edges to test a miss");
    return problems;
}

}  // namespace pn
