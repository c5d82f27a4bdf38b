// Drawing a line on: it starts empty each time it is shown, grows along its length with
// every line on the object in step, and ends on exactly the full points.
#include "platform/ui/LineDrawOn.h"

#include <gtest/gtest.h>

#include "UiTestScene.h"

namespace pn {
namespace {

using test::UiTestScene;

// Checks the cutting of a path by its share of the length, then the component that applies it over
// time to the lines on its object. The first test calls Prefix alone, and the second steps a scene
// through showing, growing, finishing and showing again.
TEST(LineDrawOnPrefix, CutsByLengthAcrossCorners) {
    const std::vector<Vec3> path{{0, 0, 0}, {100, 0, 0}, {100, 300, 0}};  // 400 long
    const struct {
        double share;
        std::vector<Vec3> expected;
    } table[] = {
        {0.0, {{0, 0, 0}, {0, 0, 0}}},
        {0.125, {{0, 0, 0}, {50, 0, 0}}},
        {0.5, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}},
        {1.0, path},
    };
    for (const auto& row : table) {
        // A share of 0.5 is 200 of 400: the first leg uses 100, leaving 100 up the second, so the
        // cut ends at (100, 100). A share of 0 still gives two points, both at the start.
        const std::vector<Vec3> cut = LineDrawOn::Prefix(path, row.share);
        ASSERT_EQ(cut.size(), row.expected.size()) << row.share;
        for (size_t i = 0; i < cut.size(); ++i) {
            EXPECT_NEAR(cut[i].x, row.expected[i].x, 1e-3) << row.share << " point " << i;
            EXPECT_NEAR(cut[i].y, row.expected[i].y, 1e-3) << row.share << " point " << i;
        }
    }
}

TEST(LineDrawOn, GrowsEveryLineTogetherAndRestartsWhenShownAgain) {
    UiTestScene scene;
    GameObject& object = scene.engine.CreateObject("hint");
    object.SetActive(false);
    const std::vector<Vec3> path{{0, 0, 0}, {600, 0, 0}};
    LineRenderer& outline = object.AddComponent<LineRenderer>();
    LineRenderer& line = object.AddComponent<LineRenderer>();
    outline.SetPositions(path);
    line.SetPositions(path);
    object.AddComponent<LineDrawOn>().seconds = 0.5;

    object.SetActive(true);
    scene.Frame(0.001);
    EXPECT_LT(line.Positions().back().x, 30) << "shown, it starts from nothing";
    scene.Frame(0.2);
    // About 0.2 of 0.5 seconds have passed; the wide bounds leave the pace of growth open.
    const float midway = line.Positions().back().x;
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 600);
    EXPECT_FLOAT_EQ(outline.Positions().back().x, midway) << "the outline grows with the line";
    // Thirty frames add 0.5 seconds, about 0.7 in all, so the drawing is certainly over.
    for (int i = 0; i < 30; ++i) scene.Frame(1.0 / 60);
    EXPECT_EQ(line.Positions().size(), path.size());
    EXPECT_FLOAT_EQ(line.Positions().back().x, 600);

    object.SetActive(false);
    object.SetActive(true);
    scene.Frame(0.001);
    EXPECT_LT(line.Positions().back().x, 30) << "shown again, it is drawn on again";
}

}  // namespace
}  // namespace pn
