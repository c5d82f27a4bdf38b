// Widget behaviour over frames: scroll view, grid layout, animator, confetti, line points.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "platform/log/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollRect.h"

namespace pn {
namespace {

using test::UiTestScene;

// Every test starts from a 400 by 400 view centred on (500, 1000) with content 400 wide and 1200
// tall. The content's anchor and pivot both sit at the top centre, so its anchored y is 0 when the
// two top edges meet, grows as the content is dragged up and reaches 1200 - 400 = 800 when the
// bottom edges meet. The tests below read their results against that range.
class ScrollRectTest : public ::testing::Test {
protected:
    UiTestScene scene;
    ScrollRect* scroll = nullptr;
    GameObject* content = nullptr;

    void SetUp() override {
        Image& view = scene.Widget("view", {500, 1000}, {400, 400});
        scroll = &view.GetGameObject().AddComponent<ScrollRect>();
        content = &scene.engine.CreateObject("content", &view.GetGameObject());
        content->Transform().Place({0.5f, 1}, {0, 0}, {400, 1200}, {0.5f, 1});
        scroll->content = *content;
        // With no threshold a move of a single unit already begins a drag, which the tests rely on
        // when they move from 1000 to 1001.
        scene.events.dragThreshold = 0;
    }
    float ContentY() const { return content->Transform().anchoredPosition.y; }
    // Presses at fromY, moves in equal steps with one frame after each, and lets go at toY.
    // Counting from 1 makes the last move land on toY itself, so the release adds no movement;
    // 1000 to 1300 in 10 steps gives 1030, 1060 and so on up to 1300. No frame follows the
    // release, so the caller sees the state right after it.
    void Drag(float fromY, float toY, int steps) {
        scene.Down({500, fromY});
        for (int i = 1; i <= steps; ++i) {
            scene.Move({500, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(steps)});
            scene.Frame();
        }
        scene.Up({500, toY});
    }
};

TEST_F(ScrollRectTest, ContentFollowsTheDragAlongTheVerticalAxisOnly) {
    scroll->inertia = false;
    scene.Down({500, 1000});
    scene.Move({500, 1001});  // begins the drag
    scene.Move({560, 1121});
    // The distance counts from where the drag began: 1121 - 1001 = 120. Measured from the press at
    // 1000 it would be 121.
    EXPECT_FLOAT_EQ(ContentY(), 120);
    // The pointer also went 60 units sideways, and none of that may reach the content.
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.x, 0);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndSlowsDown) {
    Drag(1000, 1300, 10);  // 30 units a frame
    const float released = ContentY();
    // 30 units a frame is 1800 a second. The bound is far lower because the measured speed eases
    // towards the true one over several frames. Without real speed here the comparisons below
    // would mean nothing, hence the assertion.
    ASSERT_GT(scroll->Velocity().y, 500);
    scene.Frame();
    const float afterOne = ContentY();
    scene.Frame();
    const float afterTwo = ContentY();
    EXPECT_GT(afterOne, released);
    EXPECT_GT(afterTwo - afterOne, 0);
    // The second frame's step is compared with the first one's, so gliding on at a constant speed
    // fails as well as stopping dead.
    EXPECT_LT(afterTwo - afterOne, afterOne - released);
    // Ten seconds of frames. The check after it wants exactly zero, so a speed that merely shrinks
    // towards zero without ever being set to it would fail.
    for (int i = 0; i < 600; ++i) scene.Frame();
    EXPECT_EQ(scroll->Velocity(), Vec2{});
}

TEST_F(ScrollRectTest, PulledPastTheTopItResistsAndSpringsBack) {
    // With inertia off the spring back has to work without any speed carried over from the drag.
    scroll->inertia = false;
    scene.Down({500, 1000});
    scene.Move({500, 1001});
    scene.Move({500, 800});  // pulls the top of the content 200 below the top of the view
    const float pulled = ContentY();
    // An unresisted pull would end near -201. The two bounds together demand that the content does
    // follow the pointer, but by less than the full way.
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);  // rubber band: less than the pointer moved
    scene.Up({500, 800});
    for (int i = 0; i < 120; ++i) scene.Frame();
    // The spring closes in on the end gradually, so after two seconds it need only be within half
    // a unit.
    EXPECT_NEAR(ContentY(), 0, 0.5f);
}

TEST_F(ScrollRectTest, AShiftedContentKeepsTheSpeedItWasDraggedAt) {
    scene.Down({500, 1000});
    for (int i = 1; i <= 20; ++i) {
        scene.Move({500, 1000 + 10.0f * static_cast<float>(i)});
        scene.Frame();
    }
    const float dragged = scroll->Velocity().y;  // about 10 units a frame, 600 a second
    ASSERT_GT(dragged, 400);
    scroll->ShiftContent({0, 100});  // as items added above would, during a frame
    // If the shift were measured as movement, 100 units in a sixtieth of a second would read as
    // 6000 a second, and a sixth of that would add 1000 to the result. The tolerance of 5 is
    // narrow enough to catch it.
    scene.Frame();
    // A frame with the pointer still eases the measured speed a sixth of the way to 0.
    EXPECT_NEAR(scroll->Velocity().y, dragged * 5 / 6, 5) << "the shift was taken for speed";
    scene.Up({500, 1200});
}

TEST(ScrollRectGridTest, RowsAddedAboveInAFrameAreNoPullPastTheBottomEnd) {
    UiTestScene scene;
    Image& view = scene.Widget("view", {500, 1000}, {100, 400});
    view.GetGameObject().Transform().pivot = {0.5f, 1};
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    GameObject& content = scene.engine.CreateObject("content", &view.GetGameObject());
    // The content is one cell wide, so each child makes a row. Its height starts at 0 and is left
    // to the fitter; the offset of 400 is already the bottom end for the eight rows to come, 800 -
    // 400.
    content.Transform().Place({0.5f, 1}, {0, 400}, {100, 0}, {0.5f, 1});
    content.AddComponent<GridLayoutGroup>().cellSize = {100, 100};
    content.AddComponent<ContentSizeFitter>();
    scroll.content = content;
    for (int i = 0; i < 8; ++i) scene.engine.CreateObject("row", &content);
    scene.Frame();  // eight rows: the bottom end meets the bottom of the view
    ASSERT_FLOAT_EQ(content.Transform().anchoredPosition.y, 400);

    // Placed first among its siblings, the new row pushes the others down by one cell of 100. The
    // shift on the next line moves the content up by the same amount, so the old rows stay where
    // they were on screen.
    scene.engine.CreateObject("row", &content).SetSiblingIndex(0);
    scroll.ShiftContent({0, 100});  // what the new row above takes
    scene.Frame();
    // Nine rows are 900 tall, which puts the bottom end at 900 - 400 = 500. Judged by the old
    // height of 800, an offset of 500 would count as 100 past the end and be pulled back, so the
    // scroll must work with the new height.
    EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 500);
}

TEST(GridLayoutTest, RowsFillLeftToRightFromTheTopLeft) {
    UiTestScene scene;
    GameObject& content = scene.engine.CreateObject("content");
    // Anchor and pivot are at the top left, so the object's world position is the corner from
    // which the cells are laid out.
    content.Transform().Place({0, 1}, {0, 0}, {340, 0}, {0, 1});
    GridLayoutGroup& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.padding = {5, 5, 8, 8};
    std::vector<GameObject*> items;
    for (int i = 0; i < 7; ++i) items.push_back(&scene.engine.CreateObject("item", &content));
    items[2]->SetActive(false);  // inactive children take no cell
    ContentSizeFitter& fitter = content.AddComponent<ContentSizeFitter>();
    scene.Frame();

    // The padding leaves 340 - 10 = 330 across. Three columns with two gaps take 320; a fourth
    // would need 430.
    EXPECT_EQ(grid.ColumnCount(), 3);
    const Vec2 top = content.Transform().WorldPosition();
    // World y grows upwards, so rows are subtracted. Column 1, row 1 has its centre 5 + 110 + 50 =
    // 165 to the right of the corner and 8 + 70 + 25 = 103 below it.
    auto cellCentre = [&](int column, int row) {
        return top + Vec2{5 + column * 110.0f + 50, -(8 + row * 70.0f + 25)};
    };
    // One entry per item in creation order; a negative column marks the inactive item, which has
    // no cell to check. The fourth item therefore takes column 2 of the first row, where the third
    // would have been.
    const std::pair<int, int> expected[] = {{0, 0}, {1, 0}, {-1, -1}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    for (size_t i = 0; i < items.size(); ++i) {
        if (expected[i].first < 0) continue;
        const Vec2 at = items[i]->Transform().WorldPosition();
        const Vec2 want = cellCentre(expected[i].first, expected[i].second);
        EXPECT_NEAR(at.x, want.x, 1e-3) << i;
        EXPECT_NEAR(at.y, want.y, 1e-3) << i;
    }
    fitter.Fit();
    // Six active items fill two rows, 136 in height. Counting the inactive one would make a third
    // row and 206.
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 8 + 50 + 20 + 50 + 8);
}

// Builds a fresh controller with two states. Normal moves x from 0 to 100 over a second, scaled by
// the Speed parameter, and leaves on the shake trigger at whatever point it has reached. Shake
// turns to 30 over half a second, does not loop, and needs no trigger to return: its exit time of
// 1 means one full play.
std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorState normal{"Normal", {}, 1, "Speed", {}};
    normal.motion.length = 1;
    normal.motion.tracks.push_back({"", AnimatedProperty::PositionX, {{{0, 0}, {1, 100}}}});
    normal.transitions.push_back({"Shake", "shake", std::nullopt});
    AnimatorState shake{"Shake", {}, 1, "", {}};
    shake.motion.length = 0.5f;
    shake.motion.loop = false;
    shake.motion.tracks.push_back({"", AnimatedProperty::Rotation, {{{0, 0}, {0.5f, 30}}}});
    shake.transitions.push_back({"Normal", "", 1.0f});
    c->states = {normal, shake};
    c->floatParameters = {{"Speed", 1}};
    return c;
}

TEST(AnimatorTest, StatesPlayTheirMotionAtTheSpeedParameterAndMoveOnByTriggerAndExitTime) {
    UiTestScene scene;
    GameObject& object = scene.engine.CreateObject("segment");
    // A rest position other than 0 tells an offset from an absolute value: a quarter second in, an
    // absolute track would give 25 instead of 35.
    object.Transform().anchoredPosition = {10, 0};
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(Controller());
    scene.Frame(0.0);
    scene.Frame(0.25);
    EXPECT_NEAR(object.Transform().anchoredPosition.x, 35, 1e-3);  // rest 10 + 25

    animator.SetFloat("Speed", 0);  // holds
    scene.Frame(0.25);
    EXPECT_NEAR(object.Transform().anchoredPosition.x, 35, 1e-3);

    animator.SetFloat("Speed", 1);
    animator.SetTrigger("shake");
    scene.Frame(0.25);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Shake"));
    EXPECT_NEAR(object.Transform().anchoredPosition.x, 10, 1e-3);  // back at rest: Shake does not move it
    // Shake lasts 0.5 seconds, so 0.6 more takes it past its exit however much of it the previous
    // frame played. Normal has no rotation track, so the rotation must go back to rest.
    scene.Frame(0.6);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Normal"));  // exit time reached
    EXPECT_NEAR(object.Transform().rotation, 0, 1e-3);
}

TEST(AnimatorTest, PlayGoesOnWithinTheCurrentStateButAZeroCrossFadeRestartsIt) {
    UiTestScene scene;
    GameObject& object = scene.engine.CreateObject("segment");
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(Controller());
    scene.Frame(0.0);
    scene.Frame(0.5);
    animator.Play("Normal");
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);
    animator.CrossFade("Normal", 0);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0, 1e-4);
    // The start point is a share of the motion, not seconds: half of Shake gives 15, while 0.5
    // seconds in would give the full 30. No frame follows, so Play itself has to apply the pose.
    animator.Play("Shake", -1, 0.5f);
    EXPECT_NEAR(object.Transform().rotation, 15, 1e-3);

    LogCapture log;
    // An unknown state is logged and otherwise ignored; Shake must remain current.
    animator.Play("Missing");
    EXPECT_TRUE(log.Contains("animator has no state Missing"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Shake"));
}

TEST(ParticleSystemTest, BurstFallsAndStopAndClearDoWhatTheySay) {
    UiTestScene scene;
    GameObject& fx = scene.engine.CreateObject("confetti");
    ParticleSystem& confetti = fx.AddComponent<ParticleSystem>();
    confetti.burstCount = 40;
    confetti.Play();
    EXPECT_TRUE(confetti.IsPlaying());
    EXPECT_EQ(confetti.ParticleCount(), 40);
    confetti.Stop();
    EXPECT_FALSE(confetti.IsPlaying());
    for (int i = 0; i < 30; ++i) scene.Frame();
    EXPECT_EQ(confetti.ParticleCount(), 40);  // pieces in the air carry on after Stop
    confetti.Clear();
    EXPECT_EQ(confetti.ParticleCount(), 0);
    EXPECT_FALSE(confetti.IsAlive());

    confetti.Play();
    // Nothing calls Stop this time, so the system has to end its own playing once the pieces are
    // gone.
    for (int i = 0; i < 200; ++i) scene.Frame();  // longer than a piece lives
    EXPECT_EQ(confetti.ParticleCount(), 0);
    EXPECT_FALSE(confetti.IsPlaying());
}

TEST(LineRendererTest, PointCountGrowsAtTheLastPointAndBadIndexesAreIgnored) {
    UiTestScene scene;
    LineRenderer& line = scene.engine.CreateObject("line").AddComponent<LineRenderer>();
    line.SetPositionCount(1);
    line.SetPosition(0, {5, 6, 1});
    // The two new points start as copies of the last existing one, not at the origin.
    line.SetPositionCount(3);
    EXPECT_EQ(line.GetPosition(2), (Vec3{5, 6, 1}));
    // With three points, index 3 is the first one past the end. Writing there must neither grow
    // the line nor fail.
    line.SetPosition(3, {9, 9, 9});
    line.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(line.PositionCount(), 3);
    // A negative count acts as 0, and reading from the empty line gives a zero vector.
    line.SetPositionCount(-4);
    EXPECT_EQ(line.PositionCount(), 0);
    EXPECT_EQ(line.GetPosition(0), Vec3{});
}

TEST(ProgressBarTest, FillAmountStaysWithinZeroAndOne) {
    UiTestScene scene;
    ProgressBar& bar = scene.engine.CreateObject("bar").AddComponent<ProgressBar>();
    // NaN is listed because every ordered comparison with it is false, so a plain clamp would let
    // it through; the bar has to turn it into 0.
    const std::pair<float, float> cases[] = {{0.4f, 0.4f}, {-1, 0}, {7, 1}, {std::nanf(""), 0}};
    for (auto [in, out] : cases) {
        bar.SetFillAmount(in);
        EXPECT_FLOAT_EQ(bar.FillAmount(), out) << in;
    }
}

}  // namespace
}  // namespace pn
