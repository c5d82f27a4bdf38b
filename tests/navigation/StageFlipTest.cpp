// The automatic page turn along its parabola, and the "_Flip" sweep.
#include <gtest/gtest.h>

#include <vector>

#include "navigation/BookScene.h"
#include "navigation/FlipTest.h"

namespace pn {
namespace {

using book_test::BookScene;

constexpr double kFrame = 1.0 / 400;

class StageFlipTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 1};
    BookScene scene{engine};
    BookInfinity& book = *scene.book;
    StageFlip& flip = *scene.flip;

    // Every layout of the carried part: when it happened and the follow point it used,
    // until the page is released.
    struct Layout {
        double time;
        Vec3 follow;
    };
    std::vector<Layout> CarryUntilRelease(double limit = 3) {
        std::vector<Layout> layouts;
        while (!book.PageDragging() && engine.Time().time < limit) engine.Step(kFrame);
        layouts.push_back({engine.Time().time, book.FollowPoint()});
        while (book.PageDragging() && engine.Time().time < limit) {
            engine.Step(kFrame);
            if (book.PageDragging() && !(book.FollowPoint() == layouts.back().follow))
                layouts.push_back({engine.Time().time, book.FollowPoint()});
        }
        return layouts;
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.Step(kFrame);
    }
};

TEST_F(StageFlipTest, CarriesTheCornerAlongTheArcInFortyStepsThenTurns) {
    engine.Step(kFrame);
    flip.FlipRightPage();
    flip.FlipRightPage();  // a second request during the turn starts nothing more
    EXPECT_TRUE(flip.IsFlipping());
    const std::vector<Layout> layouts = CarryUntilRelease();
    ASSERT_EQ(layouts.size(), 40u);
    EXPECT_NEAR(layouts[0].follow.x, 90, 1e-3);
    EXPECT_NEAR(layouts[0].follow.y, -135, 1e-3);
    EXPECT_NEAR(layouts[20].follow.x, 0, 1e-3);  // the middle of the arc, over the spine
    EXPECT_NEAR(layouts[20].follow.y, 0, 1e-3);
    EXPECT_NEAR(layouts[39].follow.x, -90 + 4.5, 1e-3);
    for (size_t i = 1; i < layouts.size(); ++i) {
        EXPECT_NEAR(layouts[i].time - layouts[i - 1].time, 0.025, 0.003) << i;
        EXPECT_NEAR(layouts[i - 1].follow.x - layouts[i].follow.x, 4.5, 1e-3) << i;
    }
    EXPECT_NEAR(engine.Time().time - layouts[39].time, 0.025, 0.003);  // the release after the last wait
    Run(0.2);
    EXPECT_EQ(scene.flips, 1);
    EXPECT_FALSE(flip.IsFlipping());
    EXPECT_FALSE(scene.LeftShown());
    // Idle again: a new request turns again.
    flip.FlipRightPage();
    EXPECT_EQ(CarryUntilRelease(4).size(), 40u);
}

TEST_F(StageFlipTest, OneStepFallsBackAndLeavesTheDriverBusy) {
    flip.AnimationFramesCount = 1;
    engine.Step(kFrame);
    flip.FlipRightPage();
    EXPECT_EQ(CarryUntilRelease().size(), 1u);
    Run(0.3);
    EXPECT_EQ(scene.flips, 0);
    EXPECT_EQ(scene.fallBacks, 1);
    EXPECT_TRUE(flip.IsFlipping());
    flip.FlipRightPage();
    Run(0.1);
    EXPECT_FALSE(book.PageDragging());
}

// A hand that takes the page over ends the carrying; the turn is over when the page comes
// to rest, whichever end it reaches.
TEST_F(StageFlipTest, HandTakingThePageOverStopsTheCarrying) {
    for (bool pulledBack : {false, true}) {
        SCOPED_TRACE(pulledBack ? "pulled back" : "carried on");
        engine.Step(kFrame);
        flip.FlipRightPage();
        while (!book.PageDragging()) engine.Step(kFrame);
        Run(0.3);
        flip.HandTookOver();
        const Vec3 held = pulledBack ? Vec3(90, -140, 0) : Vec3(-80, -100, 0);
        book.UpdateBookRTLToPoint(held);
        Run(0.2);
        EXPECT_EQ(book.FollowPoint(), held) << "the carrying no longer moves the page";
        book.ReleasePage();
        Run(0.2);
        EXPECT_FALSE(flip.IsFlipping());
    }
    EXPECT_EQ(scene.flips, 1);
    EXPECT_EQ(scene.fallBacks, 1);
}

class FlipSweepTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 1};
    GameObject& object = engine.CreateObject("FlipTest");
    Image& image = object.AddComponent<Image>();
    FlipTest& sweep = object.AddComponent<FlipTest>();

    float Value() const { return image.material.GetFloat(Image::kFlipParameter); }
};

TEST_F(FlipSweepTest, SweepsFromOneToMinusOneInTwoSecondsThenHides) {
    sweep.Flip();
    EXPECT_EQ(sweep.Image(), &image);
    for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
    EXPECT_NEAR(Value(), 0, 1e-3);
    sweep.Flip();  // restarts at 1
    EXPECT_EQ(Value(), 1);
    for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_NEAR(Value(), -1, 1e-3);
    // Summed frame times land within a rounding of -1; the frame that finds it at -1 or
    // below hides the object.
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_LE(Value(), -1);
}

TEST_F(FlipSweepTest, StartingAtOrBelowMinusOneHidesInTheFirstFrame) {
    image.material.SetFloat(Image::kFlipParameter, -1.5f);
    engine.Step(1.0 / 60);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(Value(), -1.5f);
}

}  // namespace
}  // namespace pn
