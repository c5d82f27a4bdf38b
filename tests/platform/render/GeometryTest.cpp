// Letterbox mapping, polyline triangulation and polygon row spans, without a renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/CanvasViewport.h"
#include "platform/render/PolylineMesh.h"
#include "platform/render/Renderer.h"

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

bool Covered(const std::vector<Vec2>& triangles, Vec2 p) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b),
                    d3 = Vec2::Cross(a - c, p - c);
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

TEST(PolylineMeshTest, TrianglesCoverTheStrokeWithRoundJoinsAndCaps) {
    const Vec2 points[] = {{0, 0}, {100, 0}, {100, 100}};
    std::vector<Vec2> triangles;
    BuildPolylineTriangles(points, 20, 32, triangles);
    for (Vec2 inside : {Vec2{50, 9}, Vec2{50, -9}, Vec2{-9, 0}, Vec2{107, -7}, Vec2{109, 50}, Vec2{100, 109}})
        EXPECT_TRUE(Covered(triangles, inside)) << inside.x << "," << inside.y;
    for (Vec2 outside : {Vec2{50, 11}, Vec2{-11, 0}, Vec2{-8, -8}, Vec2{88, 50}, Vec2{100, 111}})
        EXPECT_FALSE(Covered(triangles, outside)) << outside.x << "," << outside.y;

    std::vector<Vec2> single;
    BuildPolylineTriangles(std::span<const Vec2>(points, 1), 20, 16, single);
    EXPECT_TRUE(Covered(single, {5, 5}));  // one point draws a dot
    std::vector<Vec2> none;
    BuildPolylineTriangles(points, 0, 16, none);
    BuildPolylineTriangles({}, 10, 16, none);
    EXPECT_TRUE(none.empty());
}

// A polygon's spans hold exactly the pixels whose centres lie inside it, each once.
TEST(RowSpansTest, SpansCoverThePixelsWhoseCentresLieInside) {
    const std::vector<Vec2> polygon{{3.2f, 1.7f}, {40.6f, 1.7f}, {40.6f, 20}, {8, 30.4f}, {3.2f, 20}};
    std::vector<SDL_Rect> spans;
    AppendRowSpans(polygon, spans);
    int covered[40][50] = {};
    for (const SDL_Rect& r : spans)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++covered[y][x];
    int inside = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            bool in = true;
            for (size_t i = 0; i < polygon.size(); ++i)
                in = in &&
                     Vec2::Cross(polygon[(i + 1) % polygon.size()] - polygon[i], centre - polygon[i]) > 0;
            inside += in;
            EXPECT_EQ(covered[y][x], in ? 1 : 0) << x << "," << y;
        }
    }
    EXPECT_GT(inside, 400);
    EXPECT_LT(spans.size(), 13u);  // the rows between the upright edges share one rectangle
}

}  // namespace
}  // namespace pn
