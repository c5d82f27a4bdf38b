// The stroke raster on its own: a stroke redrawn in steps holds the same pixels as one
// drawn at once, dashes leave their gaps empty, the changed part is reported, and bad
// input draws nothing rather than failing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/render/StrokeRaster.h"

namespace pn {
namespace {

const PixelBox kOutput{0, 0, 400, 300};

// The first pixel where A and B differ, or "" when they hold the same coverage everywhere.
std::string FirstDifference(const StrokeRaster& a, const StrokeRaster& b) {
    for (int y = kOutput.y; y < kOutput.Bottom(); ++y)
        for (int x = kOutput.x; x < kOutput.Right(); ++x)
            if (a.CoverageAt(x, y) != b.CoverageAt(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.CoverageAt(x, y)) + " vs " + std::to_string(b.CoverageAt(x, y));
    return "";
}

std::vector<Vec2> Zigzag(int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i)
        points.push_back(
            {20 + 9.5f * static_cast<float>(i), 150 + (i % 2 ? 60.0f : -40.0f) * std::sin(0.3f * i)});
    return points;
}

struct StepCase {
    const char* name;
    DashPattern dashes;
    // The point lists drawn one after another; the last is compared with a fresh raster.
    std::vector<std::vector<Vec2>> steps;
};

std::vector<StepCase> StepCases() {
    const std::vector<Vec2> zigzag = Zigzag(36);
    std::vector<StepCase> cases;
    StepCase growing{"growing a point at a time", {}, {}};
    StepCase drawnOn{"drawn on, the end moving along the last segment", {}, {}};
    StepCase dashed{"dashed, growing", {18, 11}, {}};
    for (size_t n = 1; n <= zigzag.size(); ++n) {
        growing.steps.emplace_back(zigzag.begin(), zigzag.begin() + static_cast<ptrdiff_t>(n));
        dashed.steps.push_back(growing.steps.back());
        if (n >= 2) {
            std::vector<Vec2> cut(zigzag.begin(), zigzag.begin() + static_cast<ptrdiff_t>(n));
            cut.back() = Vec2::Lerp(zigzag[n - 2], zigzag[n - 1], 0.4f);
            drawnOn.steps.push_back(cut);
        }
    }
    drawnOn.steps.push_back(zigzag);
    cases.push_back(growing);
    cases.push_back(drawnOn);
    cases.push_back(dashed);
    cases.push_back({"shrunk, then a middle point moved, then one point",
                     {},
                     {zigzag,
                      {zigzag.begin(), zigzag.begin() + 10},
                      [&] {
                          std::vector<Vec2> moved(zigzag.begin(), zigzag.begin() + 10);
                          moved[4] += Vec2{30, -50};
                          return moved;
                      }(),
                      {zigzag[3]}}});
    // Growing far past the mask first laid out moves every pixel it holds.
    cases.push_back(
        {"grown past its first mask", {}, {{{10, 10}, {30, 20}}, {{10, 10}, {30, 20}, {390, 290}}}});
    return cases;
}

TEST(StrokeRasterTest, StrokeDrawnInStepsMatchesOneDrawnAtOnce) {
    for (const StepCase& c : StepCases()) {
        StrokeRaster stepped;
        for (const auto& points : c.steps) stepped.Update(points, 14, kOutput, c.dashes);
        StrokeRaster fresh;
        fresh.Update(c.steps.back(), 14, kOutput, c.dashes);
        EXPECT_EQ(FirstDifference(stepped, fresh), "") << c.name;
    }
}

TEST(StrokeRasterTest, DashesLeaveTheirGapsEmptyAndHaveRoundEnds) {
    StrokeRaster raster;
    const Vec2 line[] = {{20, 100}, {380, 100}};
    raster.Update(line, 10, kOutput, {40, 20});
    // Dashes cover 20-60, 80-120, ...: mid-dash whole, mid-gap empty, round past each end.
    EXPECT_EQ(raster.CoverageAt(40, 99), 255);
    EXPECT_EQ(raster.CoverageAt(70, 99), 0);
    EXPECT_EQ(raster.CoverageAt(62, 99), 255);  // within the round end's radius past the dash
    EXPECT_EQ(raster.CoverageAt(63, 95), 0);    // beyond the round end's corner
    StrokeRaster whole;
    whole.Update(line, 10, kOutput);
    EXPECT_EQ(whole.CoverageAt(70, 99), 255);
}

TEST(StrokeRasterTest, ChangedPartIsWhatMovedOrAllForANewReader) {
    StrokeRaster raster;
    std::vector<Vec2> points{{20, 20}, {200, 20}};
    raster.Update(points, 10, kOutput);
    const PixelBox all = raster.TakeChanged(1);
    EXPECT_EQ(all, (PixelBox{0, 0, raster.Bounds().w, raster.Bounds().h}));
    EXPECT_TRUE(raster.TakeChanged(1).Empty()) << "nothing changed since";
    points.push_back({200, 60});
    raster.Update(points, 10, kOutput);
    const PixelBox grown = raster.TakeChanged(1);
    EXPECT_FALSE(grown.Empty());
    EXPECT_LT(grown.w, 40) << "only around the new segment";
    EXPECT_EQ(raster.TakeChanged(2), (PixelBox{0, 0, raster.Bounds().w, raster.Bounds().h}))
        << "another reader gets the whole mask";
    EXPECT_FALSE(StrokeRaster(raster).Id() == raster.Id()) << "a copy is a stroke of its own";
}

TEST(StrokeRasterTest, BadInputDrawsNothingOrStaysWithinTheOutput) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        float width;
        bool drawn;
    } cases[] = {
        {"a point that is not a number", {{10, 10}, {nan, 5}}, 10, false},
        {"an infinite point", {{10, 10}, {inf, 5}}, 10, false},
        {"no width", {{10, 10}, {50, 50}}, 0, false},
        {"a negative width", {{10, 10}, {50, 50}}, -4, false},
        {"a width that is not a number", {{10, 10}, {50, 50}}, nan, false},
        {"no points", {}, 10, false},
        {"points far off the output", {{-1e30f, 150}, {1e30f, 150}}, 10, true},
        {"a huge width", {{200, 150}}, 1e9f, true},
    };
    for (const Case& c : cases) {
        StrokeRaster raster;
        raster.Update(std::vector<Vec2>{{100, 100}, {120, 120}}, 8,
                      kOutput);  // drawn before, so bad input must clear it
        raster.Update(c.points, c.width, kOutput);
        EXPECT_EQ(!raster.Bounds().Empty(), c.drawn) << c.name;
        EXPECT_TRUE(kOutput.Contains(raster.Bounds())) << c.name;
    }
    for (DashPattern bad : {DashPattern{nan, 5}, DashPattern{inf, 5}, DashPattern{0.01f, 0.01f}}) {
        StrokeRaster dashed;
        dashed.Update(std::vector<Vec2>{{10, 10}, {300, 10}}, 6, kOutput, bad);
        EXPECT_EQ(dashed.CoverageAt(150, 9), 255) << bad.dash << ": drawn whole";
    }
}

}  // namespace
}  // namespace pn
