// Letterbox mapping and polyline triangulation, without a renderer.
#include <gtest/gtest.h>

#include "platform/render/CanvasViewport.h"
#include "platform/render/PolylineMesh.h"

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

}  // namespace
}  // namespace pn
