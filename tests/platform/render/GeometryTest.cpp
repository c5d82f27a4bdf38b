// Letterbox mapping and covers, without a renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/render/CanvasViewport.h"
#include "platform/render/Covers.h"

namespace pn {
namespace {

TEST(CanvasViewportTest, CanvasIsScaledToFitAndCentredWithBars) {
    struct Case {
        int width, height;
        float scale;
        Rect area;
    };
    const Case cases[] = {
        {540, 960, 0.5f, {0, 0, 540, 960}},
        {1080, 1920, 1, {0, 0, 1080, 1920}},
        {900, 960, 0.5f, {180, 0, 540, 960}},   // bars left and right
        {540, 1200, 0.5f, {0, 120, 540, 960}},  // bars above and below
    };
    for (const Case& c : cases) {
        const CanvasViewport v(c.width, c.height);
        EXPECT_FLOAT_EQ(v.Scale(), c.scale) << c.width << "x" << c.height;
        EXPECT_EQ(v.PixelArea(), c.area) << c.width << "x" << c.height;
        EXPECT_EQ(v.CanvasToPixel({0, 1920}), (Vec2{c.area.x, c.area.y}));  // canvas top-left
        const Vec2 back = v.PixelToCanvas(v.CanvasToPixel({123, 456}));
        EXPECT_NEAR(back.x, 123, 1e-3);
        EXPECT_NEAR(back.y, 456, 1e-3);
    }
    EXPECT_EQ(CanvasViewport::TopLeftToCanvas({100, 20}), (Vec2{100, 1900}));
    EXPECT_EQ(CanvasViewport(0, -5).OutputWidth(), 1);  // a degenerate size does not divide by zero
}

// What covers hide is cautious: only points well inside count, a band of rows is hidden
// only where the cover spans all of it, and a removed cover hides nothing.
TEST(CoversTest, HideOnlyWhatLiesWellInside) {
    Covers covers;
    // A diamond around (50, 50), 40 from its centre to each corner.
    const int diamond = covers.Add({{50, 10}, {90, 50}, {50, 90}, {10, 50}});
    const Vec2 inside[] = {{45, 45}, {55, 55}};
    const Vec2 straddling[] = {{45, 45}, {85, 85}};
    const Vec2 justInside[] = {{50, 11}};
    EXPECT_TRUE(covers.Hides(inside));
    EXPECT_FALSE(covers.Hides(straddling));
    EXPECT_FALSE(covers.Hides(justInside));

    struct Case {
        int x0, x1, top, bottom;
        std::vector<std::pair<int, int>> uncovered;
    };
    // A band is judged by the rows two beyond it either way (rows 46 and 54 for 48-52,
    // where the diamond spans x 14..86), less two pixels at each end.
    const Case cases[] = {
        {0, 100, 48, 52, {{0, 16}, {84, 100}}},
        {30, 60, 48, 52, {}},         // all of it hidden
        {0, 100, 0, 5, {{0, 100}}},   // above the diamond
        {0, 100, 8, 14, {{0, 100}}},  // the band reaches past the tip
        {60, 40, 48, 52, {}},         // an empty span stays empty
    };
    for (const Case& c : cases) {
        std::vector<PixelSpan> out;
        covers.Uncovered(c.x0, c.x1, c.top, c.bottom, out);
        std::vector<std::pair<int, int>> got;
        for (const PixelSpan& s : out) got.emplace_back(s.x0, s.x1);
        EXPECT_EQ(got, c.uncovered) << c.x0 << ".." << c.x1 << " rows " << c.top << ".." << c.bottom;
    }
    // Covers placed by a transform gone wild hide nothing.
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (const std::vector<Vec2>& wild :
         std::vector<std::vector<Vec2>>{{{0, -inf}, {100, -inf}, {100, inf}, {0, inf}},
                                        {{0, 0}, {std::nanf(""), 0}, {100, 100}},
                                        {{0, -1e9f}, {100, -1e9f}, {100, 1e9f}, {0, 1e9f}},
                                        {{5, 5}, {5, 5}, {5, 5}}}) {
        Covers other;
        other.Add(wild);
        EXPECT_TRUE(other.Empty());
        const Vec2 point[] = {{50, 50}};
        EXPECT_FALSE(other.Hides(point));
    }

    covers.Remove(diamond);
    EXPECT_TRUE(covers.Empty());
    EXPECT_FALSE(covers.Hides(inside));
    std::vector<PixelSpan> out;
    covers.Uncovered(0, 100, 48, 52, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].x0, 0);
    EXPECT_EQ(out[0].x1, 100);
}

}  // namespace
}  // namespace pn
