// The page-curl book: set-up, corner and fold geometry, the layout, release and tweens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "navigation/BookScene.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

using book_test::BookScene;

constexpr double kFrame = 1.0 / 400;  // fine steps, so each 0.025 s wait is seen on time

void ExpectNear(Vec3 actual, Vec2 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class BookTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 1};
    BookScene scene{engine};
    BookInfinity& book = *scene.book;

    void SetUp() override {
        scene.flip->SetEnabled(false);
        engine.Step(kFrame);  // start-up
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Step(kFrame);
    }
    // Starts a turn with the corner at POINT and runs it until the page is held.
    void Lift(Vec3 point) {
        book.StartCoroutine(book.DragRightPageToPoint(point));
        engine.Step(kFrame);
        engine.Step(kFrame);
        ASSERT_TRUE(book.PageDragging());
    }
};

TEST_F(BookTest, SetUpFindsTheSpineTheEndsAndTheReach) {
    ExpectNear(book.SpineBottom(), {0, -150});
    ExpectNear(book.SpineTop(), {0, 150});
    ExpectNear(book.EndBottomRight(), {100, -150});
    ExpectNear(book.EndBottomLeft(), {-100, -150});
    EXPECT_NEAR(book.Radius1(), 100, 1e-3);
    EXPECT_NEAR(book.Radius2(), 316.2278f, 1e-3);
    EXPECT_EQ(book.ClippingPlane.Get()->Transform().Size(), (Vec2{250, 500}));
    EXPECT_EQ(book.NextPageClip.Get()->Transform().Size(), (Vec2{100, 360}));
    EXPECT_FALSE(scene.LeftShown());
    EXPECT_FALSE(scene.RightShown());
}

TEST_F(BookTest, CornerIsHeldToBothCircles) {
    struct Case {
        const char* name;
        Vec3 follow;
        Vec2 corner;
    };
    const Case cases[] = {
        {"within reach", {50, -100, 7}, {50, -100}},
        {"beyond radius1: on that circle toward the point", {300, -150, 0}, {100, -150}},
        {"beyond radius1, then beyond radius2", {0, -400, 0}, {0, -166.2278f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec3 corner = book.Calc_C_Position(c.follow);
        ExpectNear(corner, c.corner);
        EXPECT_EQ(corner.z, 0);
    }
    // A point down and to the left: first onto the circle round the spine's bottom, and that
    // lies too far from its top, so it is pulled in to the page diagonal.
    const Vec3 corner = book.Calc_C_Position({-300, -300, 0});
    EXPECT_NEAR(Vec2::Distance(corner.XY(), book.SpineTop().XY()), book.Radius2(), 1e-2);
    EXPECT_LT(Vec2::Distance(corner.XY(), book.SpineBottom().XY()), book.Radius1());
}

TEST_F(BookTest, FoldMeetsTheBottomEdgeAndIsHeldAtTheSpine) {
    struct Case {
        const char* name;
        Vec3 corner;
        float t1x;
        float angle;
    };
    const Case cases[] = {
        {"fold on the page", {60, -110, 0}, 60, -135},
        {"fold would cross the spine: held at sb.x", {0, 0, 0}, 0, -123.6901f},
        {"corner below the bottom edge", {30, -160, 0}, 64.2857f, 98.1301f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec3 t1;
        EXPECT_NEAR(book.Calc_T0_T1_Angle(c.corner, book.EndBottomRight(), t1), c.angle, 1e-3);
        ExpectNear(t1, {c.t1x, -150});
    }
}

// The clip angle is the fold angle + 90, after taking 180 off a fold angle of -90 or more.
TEST_F(BookTest, LayoutTurnsTheMasksAlongTheFoldAndPutsTheFlapAtTheCorner) {
    Lift({100, -150, 0});
    struct Case {
        const char* name;
        Vec3 follow;
        float clipAngle;
        float flapAngle;
    };
    const Case cases[] = {
        {"fold angle below -90 kept", {60, -110, 0}, -45, -90},
        {"fold angle of -90 or more turned round", {30, -160, 0}, 8.1301f, 16.2602f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        book.UpdateBookRTLToPoint(c.follow);
        const GameObject& clip = *book.ClippingPlane.Get();
        const GameObject& next = *book.NextPageClip.Get();
        const GameObject& flap = book.Right.Get()->GetGameObject();
        const Vec2 t1World = book.BookPanel.Get()->Transform().TransformPoint(book.FoldBottom().XY());
        EXPECT_NEAR(clip.Transform().WorldRotation(), c.clipAngle, 1e-3);
        EXPECT_NEAR(next.Transform().WorldRotation(), c.clipAngle, 1e-3);
        ExpectNear(Vec3(clip.Transform().WorldPosition(), 0), t1World);
        EXPECT_NEAR(flap.Transform().WorldRotation(), c.flapAngle, 1e-3);
        ExpectNear(Vec3(flap.Transform().WorldPosition(), 0),
                   book.BookPanel.Get()->Transform().TransformPoint(c.follow.XY()));
        // Left lies flat beneath the flap in the spine-side mask; the shadow rides the flap.
        EXPECT_EQ(book.Left.Get()->GetGameObject().Parent(), &clip);
        EXPECT_EQ(clip.Children().front(), &book.Left.Get()->GetGameObject());
        EXPECT_EQ(flap.Parent(), &clip);
        EXPECT_EQ(book.RightNext.Get()->GetGameObject().Parent(), &next);
        EXPECT_EQ(book.Shadow.Get()->Parent(), &flap);
        ExpectNear(Vec3(book.Left.Get()->GetGameObject().Transform().WorldPosition(), 0), {540, 810});
        EXPECT_NEAR(book.Left.Get()->GetGameObject().Transform().WorldRotation(), 0, 1e-3);
    }
}

TEST_F(BookTest, ReleaseAtEqualDistancesTurnsForwardInFiveMovesThenFinishes) {
    Lift({100, -150, 0});
    EXPECT_TRUE(scene.LeftShown());
    EXPECT_TRUE(scene.RightShown());
    book.UpdateBookRTLToPoint({0, -60, 0});  // as far from both ends
    const Vec3 from = book.FollowPoint();
    std::vector<std::pair<double, Vec3>> moves;
    const double released = engine.Time().time;
    book.ReleasePage();
    EXPECT_FALSE(book.PageDragging());
    moves.emplace_back(0, book.FollowPoint());
    while (scene.flips == 0 && engine.Time().time - released < 1) {
        engine.Step(kFrame);
        const Vec3 now = book.FollowPoint();
        if (!(now == moves.back().second)) moves.emplace_back(engine.Time().time - released, now);
    }
    ASSERT_EQ(moves.size(), 5u);
    for (size_t i = 0; i < moves.size(); ++i) {
        const float share = static_cast<float>(i + 1) / 6;
        ExpectNear(moves[i].second, (from + (book.EndBottomLeft() - from) * share).XY());
        EXPECT_NEAR(moves[i].first, 0.025 * static_cast<double>(i), 0.003);
    }
    EXPECT_EQ(scene.flips, 1);
    EXPECT_NEAR(engine.Time().time - released, 0.125, 0.003);
    EXPECT_FALSE(scene.LeftShown());
    EXPECT_FALSE(scene.RightShown());
    EXPECT_FALSE(book.Shadow.Get()->ActiveSelf());
    EXPECT_EQ(book.Right.Get()->GetGameObject().Parent(), book.BookPanel.Get());
}

TEST_F(BookTest, ReleaseNearerItsStartFallsBackWithoutOnFlip) {
    Lift({100, -150, 0});
    book.UpdateBookRTLToPoint({70, -130, 0});
    book.ReleasePage();
    book.ReleasePage();  // nothing is held any more: ignored
    Run(0.3);
    EXPECT_EQ(scene.flips, 0);
    EXPECT_EQ(scene.fallBacks, 1);
    EXPECT_FALSE(scene.LeftShown());
    EXPECT_FALSE(scene.RightShown());
    EXPECT_FALSE(book.PageDragging());
    // Five moves cover five sixths of the way back; the fall-back then puts the page away.
    ExpectNear(book.Corner(), {95, -146.6667f});
    EXPECT_EQ(book.RightNext.Get()->GetGameObject().Parent(), book.BookPanel.Get());
}

TEST_F(BookTest, PageIsShownOnlyAfterTheSecondEndOfFrame) {
    book.StartCoroutine(book.DragRightPageToPoint({90, -135, 0}));
    int captured = 0;
    book.OnPageCaptured().Subscribe([&] { ++captured; });
    engine.Step(kFrame);
    EXPECT_EQ(captured, 1);
    EXPECT_TRUE(book.PageDragging());
    EXPECT_FALSE(scene.LeftShown());
    engine.Step(kFrame);
    EXPECT_TRUE(scene.LeftShown());
    ExpectNear(book.Corner(), {90, -135});
}

// Each turn start captures the finished screen onto the page that turns; the previous
// capture is let go then, so turns never pile up screen-sized pictures.
TEST_F(BookTest, EachTurnCapturesTheScreenAndLetsThePreviousCaptureGo) {
    DisplayOptions options;
    options.headless = true;
    std::unique_ptr<Display> display = Display::Create(options);
    ASSERT_TRUE(display);
    display->Attach(engine);
    Lift({90, -135, 0});
    std::weak_ptr<const Picture> first = book.Snapshot();
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(book.Left.Get()->Image.Get()->sprite, book.Snapshot());
    EXPECT_EQ(book.Snapshot()->NaturalSize(), display->Viewport().PixelArea().Size());
    book.ReleasePage();
    Run(0.2);
    Lift({90, -135, 0});
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(book.Snapshot());
    display->Detach();
}

}  // namespace
}  // namespace pn
