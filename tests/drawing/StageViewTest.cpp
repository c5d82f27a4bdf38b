// The stage view's two states and what it shows of each stage, and the finger guide's motion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/FingerNav.h"
#include "drawing/HintBtn.h"
#include "drawing/ImageSet.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"

namespace pn {
namespace {

// Puts stages into an ImageSet view and reads back which of their objects are active. Stage builds
// each stage from hidden objects, with or without the optional parts, and Shown turns their active
// flags into a short string that a test can compare in one go. The expected sequence is Init for
// the unsolved state, then guide and hint line on request, then SetImageAfter for the solved
// state, with Init starting over at any point. Two separate tests at the end step an engine to
// check the motion of FingerNav and the animation of HintBtn.
class StageViewTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 5};
    ImageSet* view = nullptr;

    StageViewTest() {
        GameObject& root = engine.CreateObject("ImageSet");
        view = &root.AddComponent<ImageSet>();
        // The view's two pictures are connected before the first Step, so they are in place when
        // its start-up frame runs.
        view->imgBefore = Ref<Image>(engine.CreateObject("Before", &root).AddComponent<Image>());
        view->imgAfter = Ref<Image>(engine.CreateObject("After", &root).AddComponent<Image>());
        engine.Step(1.0 / 60);
    }

    // Objects begin inactive, so any that a test finds shown must have been switched on by the
    // view.
    Ref<GameObject> Hidden(const std::string& name) {
        GameObject& object = engine.CreateObject(name);
        object.SetActive(false);
        return Ref<GameObject>(object);
    }

    // A stage with every optional part, or with only the required ones.
    ImageSetObjects Stage(int32_t id, bool withOptionals) {
        const std::string n = std::to_string(id);
        ImageSetObjects stage;
        stage.Model.Id = id;
        // The upper bound depends on the id, 100 for stage 1 and 200 for stage 2, so a range left
        // over from the previous stage would be noticed.
        stage.Model.DistanceRange = {static_cast<float>(100 * id), 1};
        GameObject& area = *Hidden("Area" + n).Get();
        stage.AnswerArea = Ref<Image>(area.AddComponent<Image>());
        stage.TelopBefore = Hidden("TelopBefore" + n);
        stage.TelopAfter = Hidden("TelopAfter" + n);
        if (withOptionals) {
            // Without this block the references stay empty, which is how a stage says that it
            // lacks the part.
            stage.AnswerLine = Ref<LineRenderer>(Hidden("Line" + n).Get()->AddComponent<LineRenderer>());
            stage.Nav = Hidden("Nav" + n);
            stage.GifAnimationBefore = Hidden("GifBefore" + n);
            stage.GifAnimationAfter = Hidden("GifAfter" + n);
        }
        return stage;
    }

    // Which of the stage's objects are shown, in a fixed order: area, captions before and
    // after, line, guide, animations before and after ('-' for an absent one).
    static std::string Shown(const ImageSetObjects& s) {
        std::string flags;
        auto add = [&flags](const GameObject* o) { flags += o ? (o->ActiveSelf() ? '1' : '0') : '-'; };
        // The area and both captions exist in every stage built here, so the area is dereferenced
        // without a check, unlike the line below.
        add(&s.AnswerArea->GetGameObject());
        add(s.TelopBefore.Get());
        add(s.TelopAfter.Get());
        add(s.AnswerLine ? &s.AnswerLine->GetGameObject() : nullptr);
        add(s.Nav.Get());
        add(s.GifAnimationBefore.Get());
        add(s.GifAnimationAfter.Get());
        return flags;
    }
};

TEST_F(StageViewTest, UnsolvedSolvedAndUnsolvedAgain) {
    const ImageSetObjects stage = Stage(1, true);
    view->Init(stage);
    // Read in order: area, first caption and first animation are on; the line and the guide wait
    // until they are asked for.
    EXPECT_EQ(Shown(stage), "1100010");
    EXPECT_FALSE(view->IsShowingAfter());
    EXPECT_EQ(view->DistanceRange, stage.Model.DistanceRange);

    view->SetNavigationActiveIfNeed(true);
    view->ShowAnswerLine();
    EXPECT_EQ(Shown(stage), "1101110");
    view->SetImageAfter();
    EXPECT_EQ(Shown(stage), "1010001");  // the hint's line and the guide go, the area stays
    EXPECT_TRUE(view->IsShowingAfter());

    // The same stage is set up again after being solved, so Init has to undo the solved state and
    // not just switch on the unsolved parts.
    view->Init(stage);
    EXPECT_EQ(Shown(stage), "1100010");
    EXPECT_FALSE(view->IsShowingAfter());
    EXPECT_TRUE(view->imgBefore->GetGameObject().ActiveSelf());
}

TEST_F(StageViewTest, TheNextStageHidesThePreviousOnesObjects) {
    const ImageSetObjects first = Stage(1, true);
    const ImageSetObjects second = Stage(2, true);
    view->Init(first);
    view->SetNavigationActiveIfNeed(true);
    view->ShowAnswerLine();
    view->Init(second);
    // Everything of the old stage goes off, including the guide and the line that were switched on
    // after its Init.
    EXPECT_EQ(Shown(first), "0000000");
    EXPECT_EQ(Shown(second), "1100010");
    EXPECT_EQ(view->Id, 2);
    EXPECT_EQ(view->DistanceRange, second.Model.DistanceRange);
}

TEST_F(StageViewTest, AStageWithoutOptionalPartsGoesThroughHintAndSuccess) {
    const ImageSetObjects stage = Stage(3, false);
    view->Init(stage);
    view->SetNavigationActiveIfNeed(true);
    view->ShowAnswerLine();
    EXPECT_EQ(Shown(stage), "110----");
    // Asking for a missing line or guide does nothing, and the queries then report it as not
    // shown.
    EXPECT_FALSE(view->IsAnswerLineShown());
    EXPECT_FALSE(view->IsNavigationShown());
    view->SetImageAfter();
    EXPECT_EQ(Shown(stage), "101----");
}

TEST(FingerNav, PivotTurnsClockwiseAQuarterTurnASecondWhileTheFingerKeepsItsAngle) {
    Engine engine{WallClock::Virtual({}), 5};
    GameObject& pivot = engine.CreateObject("Pivot");
    pivot.Transform().SetWorldPosition({500, 500});
    GameObject& finger = engine.CreateObject("Finger", &pivot);
    finger.Transform().anchoredPosition = {120, 0};
    pivot.AddComponent<FingerNav>().finger = Ref<GameObject>(finger);
    // The starting angle is read after this frame, so whatever start-up does to the rotation stays
    // out of the measured turn.
    engine.Step(0.25);  // start-up frame
    const float startRotation = pivot.Transform().rotation;
    for (int step = 1; step <= 6; ++step) {
        engine.Step(0.25);
        // 90 degrees a second for 0.25 seconds is 22.5 per step, and clockwise is negative; after
        // six steps the turn is -135.
        EXPECT_NEAR(pivot.Transform().rotation - startRotation, -22.5f * static_cast<float>(step), 1e-3f);
        // The finger is a child of the pivot, so it has to turn back by the same amount each frame
        // to hold 90 degrees in the world.
        EXPECT_NEAR(finger.Transform().WorldRotation(), 90.0f, 1e-3f) << step;
    }
    // The pivot carries the finger round a circle of its offset.
    const Vec2 fingerAt = finger.Transform().WorldPosition();
    // The finger was placed 120 from the pivot, and turning must not change that distance.
    EXPECT_NEAR(std::hypot(fingerAt.x - 500, fingerAt.y - 500), 120.0f, 0.01f);
}

TEST(HintBtn, ShakeKeepsRunningWhenRepeatedAndResetReturnsToNormal) {
    Engine engine{WallClock::Virtual({}), 5};
    GameObject& object = engine.CreateObject("HintButton");
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(HintBtn::DefaultController());
    HintBtn& hint = object.AddComponent<HintBtn>();
    hint._animator = Ref<Animator>(animator);
    engine.Step(1.0 / 60);
    hint.Shake();
    engine.Step(0.1);
    const float shaking = animator.GetCurrentAnimatorStateInfo().normalizedTime;
    EXPECT_GT(shaking, 0);
    // No frame passes between the two readings, so an equal time means the second Shake did not
    // restart the animation.
    hint.Shake();
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Shake");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, shaking);
    EXPECT_NE(object.Transform().rotation, 0);  // caught mid-wiggle
    // The state changes at once, but the pose is checked only after the next Step, when the
    // animator has written it to the transform.
    hint.ResetAnimation();
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Normal");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0);
    engine.Step(1.0 / 60);
    EXPECT_EQ(object.Transform().rotation, 0);  // the resting pose is back
    EXPECT_EQ(object.Transform().scale, (Vec2{1, 1}));
    // After a reset the shake begins at 0 again, unlike the repeated call above, which kept its
    // progress.
    hint.Shake();
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0);
}

}  // namespace
}  // namespace pn
