// The stroke judgement: the correct-rate border and the three inclusive ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/ImageSetModel.h"
#include "drawing/StageJudgement.h"

namespace pn {
namespace {

// Checks IsSuccess at the edges of its rules, using one stage whose three ranges are set here and
// strokes that differ from a passing one in a single value. The neighbouring floats from Above and
// Below show that a bound itself passes and the very next value fails. The later tests cover a
// border passed by the caller, RangeFloat on its own, and the number format of the result's log
// text.
ImageSetModel StageWithRanges() {
    ImageSetModel stage;
    stage.DistanceRange = {/*Max*/ 600, /*Min*/ 200};
    stage.WidthRange = {100, 0};
    stage.HeightRange = {500, 150};
    return stage;
}

// The order follows the fields of DrawResult; the last three are all floats, so a mix-up would
// compile silently.
DrawResult Stroke(int total, int correct, float distance, float width, float height) {
    return {total, correct, distance, width, height};
}

// Gives the next representable float, so no value lies untested between a bound and its neighbour:
// Above(600) is about 600.00006.
float Above(float v) {
    return std::nextafter(v, std::numeric_limits<float>::infinity());
}
float Below(float v) {
    return std::nextafter(v, -std::numeric_limits<float>::infinity());
}

TEST(Judgement, BoundsTable) {
    struct Case {
        const char* name;
        DrawResult result;
        bool success;
    };
    // Values not under test stay at 400, 50 and 300, inside all three ranges, so a failing row can
    // fail for one reason only. NaN compares false with everything, which is why both NaN rows
    // expect failure.
    const Case cases[] = {
        {"well inside", Stroke(10, 10, 400, 50, 300), true},
        {"rate exactly 0.8 (4 of 5)", Stroke(5, 4, 400, 50, 300), true},
        {"rate 0.75 (3 of 4)", Stroke(4, 3, 400, 50, 300), false},
        {"distance on min", Stroke(10, 10, 200, 50, 300), true},
        {"distance on max", Stroke(10, 10, 600, 50, 300), true},
        {"distance a step below min", Stroke(10, 10, Below(200), 50, 300), false},
        {"distance a step above max", Stroke(10, 10, Above(600), 50, 300), false},
        {"width on both bounds", Stroke(10, 10, 400, 0, 300), true},
        {"width a step above max", Stroke(10, 10, 400, Above(100), 300), false},
        {"height on min", Stroke(10, 10, 400, 50, 150), true},
        {"height a step below min", Stroke(10, 10, 400, 50, Below(150)), false},
        {"height a step above max", Stroke(10, 10, 400, 50, Above(500)), false},
        {"no samples: NaN rate", Stroke(0, 0, 400, 50, 300), false},
        {"NaN distance", Stroke(10, 10, std::nanf(""), 50, 300), false},
    };
    const ImageSetModel stage = StageWithRanges();
    for (const Case& c : cases) EXPECT_EQ(IsSuccess(stage, c.result), c.success) << c.name;
}

TEST(Judgement, BorderCanBeChangedByTheScene) {
    const ImageSetModel stage = StageWithRanges();
    // 8 of 10 is 0.8, enough for the default border but not for 0.9; below, 5 of 10 equals the
    // lowered border and passes.
    EXPECT_FALSE(IsSuccess(stage, Stroke(10, 8, 400, 50, 300), 0.9f));
    EXPECT_TRUE(IsSuccess(stage, Stroke(10, 5, 400, 50, 300), 0.5f));
}

TEST(RangeFloat, InclusiveAndEmptyWhenReversed) {
    const RangeFloat range{/*Max*/ 2, /*Min*/ 1};
    EXPECT_TRUE(range.IsInner(1));
    EXPECT_TRUE(range.IsInner(2));
    EXPECT_FALSE(range.IsInner(Below(1)));
    EXPECT_FALSE(range.IsInner(std::nanf("")));
    // No value is both at least 2 and at most 1, so a reversed range rejects even the midpoint
    // instead of swapping its ends.
    const RangeFloat reversed{/*Max*/ 1, /*Min*/ 2};
    EXPECT_FALSE(reversed.IsInner(1.5f));
}

TEST(DrawResult, TextForTheLogLine) {
    EXPECT_EQ(Stroke(31, 29, 268.25f, 34.5f, 246).ToString(),
              "DrawResult instance: { TotalCount: 31, CorrectCount: 29, Distance: 268.25, RectWidth: 34.5, "
              "RectHeight: 246 }");
    // The nearest float to 0.1 is slightly larger, so the text must be rounded to the short form
    // rather than show the stray digits.
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(-3.0f), "-3");
    EXPECT_EQ(FormatFloat(1e-6f), "1E-06");
    EXPECT_EQ(FormatFloat(2.5e20f), "2.5E+20");
}

}  // namespace
}  // namespace pn
