// Layout and world <-> local conversion of rectangle transforms.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace pn {
namespace {

// Checks where rectangles end up in world space when they are anchored, turned, scaled or moved to
// another parent. Each test places objects on a fresh engine and compares world positions, corners
// or angles with values worked out by hand or read before the move. Points are compared here per
// coordinate to within 0.001, because turning and scaling in floating point leaves small rounding
// errors.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(RectTransform, AnchorsPivotRotationAndRoundTrip) {
    Engine engine(WallClock::Virtual({}));
    GameObject& panel = engine.CreateObject("panel");
    // The arguments are anchor, anchored position, size and an optional pivot. Anchored at the
    // middle, the panel lands on (540, 960), half of a 1080 by 1920 root area.
    panel.Transform().Place({0.5f, 0.5f}, {0, 0}, {400, 200});
    ExpectNear(panel.Transform().WorldPosition(), {540, 960});

    GameObject& corner = engine.CreateObject("corner", &panel);
    corner.Transform().Place({1, 1}, {-10, -10}, {20, 20}, {1, 1});  // top-right, inset by 10
    // The panel's top-right corner is (540 + 200, 960 + 100) = (740, 1060), and the inset takes 10
    // off each.
    ExpectNear(corner.Transform().WorldPosition(), {730, 1050});

    GameObject& fill = engine.CreateObject("fill", &panel);
    fill.Transform().Stretch();
    EXPECT_EQ(fill.Transform().Size(), (Vec2{400, 200}));

    panel.Transform().rotation = 90;  // counter-clockwise about the panel's pivot
    // The corner lay (190, 90) from the panel's pivot; a quarter turn maps (x, y) to (-y, x),
    // giving (-90, 190).
    ExpectNear(corner.Transform().WorldPosition(), {540 - 90, 960 + 190});
    const Vec2 world{600, 1000};
    ExpectNear(corner.Transform().TransformPoint(corner.Transform().InverseTransformPoint(world)), world);

    corner.Transform().SetWorldPosition({500, 900});
    ExpectNear(corner.Transform().WorldPosition(), {500, 900});
}

TEST(RectTransform, ReparentingKeepsLocalValues) {
    Engine engine(WallClock::Virtual({}));
    GameObject& a = engine.CreateObject("a");
    a.Transform().Place({0, 0}, {100, 100}, {10, 10}, {0, 0});
    GameObject& b = engine.CreateObject("b");
    b.Transform().Place({0, 0}, {5, 5}, {10, 10}, {0, 0});
    b.SetParent(&a);
    // Still (5, 5) locally, but now counted from a's lower-left corner at (100, 100).
    ExpectNear(b.Transform().WorldPosition(), {105, 105});
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.Parent(), nullptr);
}

// Moving an object between turned, scaled parents with its world placement kept: the
// corners land where they were, whichever way round the move goes.
TEST(RectTransform, ReparentingCanKeepWorldPlacement) {
    Engine engine(WallClock::Virtual({}));
    GameObject& turned = engine.CreateObject("turned");
    turned.Transform().Place({0, 0}, {300, 400}, {500, 300}, {1, 0.35f});
    turned.Transform().rotation = -37;
    GameObject& inner = engine.CreateObject("inner", &turned);
    inner.Transform().Place({0.5f, 0.5f}, {20, -10}, {200, 100}, {0, 0.12f});
    inner.Transform().rotation = 61;
    inner.Transform().scale = {2, 2};
    GameObject& plain = engine.CreateObject("plain");
    plain.Transform().Stretch();
    GameObject& page = engine.CreateObject("page", &inner);
    page.Transform().Place({0, 0}, {40, 30}, {120, 80}, {0, 0});
    page.Transform().rotation = 15;

    // Goes to an unturned parent, a turned one, the root and back under the turned and doubled
    // inner, so rotation and scale must be both taken out and put back.
    for (GameObject* target : {&plain, &turned, static_cast<GameObject*>(nullptr), &inner}) {
        const auto before = page.Transform().WorldCorners();
        page.SetParent(target, true);
        EXPECT_EQ(page.Parent(), target);
        const auto after = page.Transform().WorldCorners();
        for (size_t i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
    }
    // Under inner again, page is at about 15 degrees locally and 39 in the world (-37 + 61 + 15).
    // Keeping its world placement under turned would need 76; the plain move must leave this value
    // untouched.
    const float localRotation = page.Transform().rotation;
    page.SetParent(&turned, false);  // the plain move keeps the local values instead
    EXPECT_EQ(page.Transform().rotation, localRotation);
}

TEST(RectTransform, WorldRotationCanBeSetUnderATurnedParent) {
    Engine engine(WallClock::Virtual({}));
    GameObject& parent = engine.CreateObject("parent");
    parent.Transform().rotation = 30;
    GameObject& child = engine.CreateObject("child", &parent);
    child.Transform().SetWorldRotation(-45);
    EXPECT_NEAR(child.Transform().WorldRotation(), -45, 1e-4);
    // The parent's turn is taken off: -45 - 30 = -75.
    EXPECT_NEAR(child.Transform().rotation, -75, 1e-4);
}

}  // namespace
}  // namespace pn
