// The loading bar's three speeds and the change to the game scene, on the real loading scene.
#include <gtest/gtest.h>

#include "app/scenes/LoadingScene.h"
#include "foundation/LoadSceneScript.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

class LoadingTest : public ::testing::Test {
protected:
    LoadingTest() {
        engine.RegisterScene(kLoadingSceneName, BuildLoadingScene);
        engine.RegisterScene("GameScene", [](Engine& e) { e.CreateObject("GameMarker"); });
        engine.LoadSceneNow(kLoadingSceneName);
    }
    LoadSceneScript& Script() const { return *engine.FindFirstObjectOfType<LoadSceneScript>(); }
    float Fill() const { return Script()._progressBar->FillAmount(); }

    Engine engine{WallClock::Virtual({}), 1};
};

TEST_F(LoadingTest, BarFillsInAboutThreeSecondsThenTheGameSceneLoads) {
    const double frame = 1.0 / 60;
    double reachedTenth = -1, reachedThreeTenths = -1;
    int frames = 0;
    while (engine.SceneName() == kLoadingSceneName && frames < 600) {
        const float before = Script().Amount();
        engine.Step(frame);
        ++frames;
        if (engine.SceneName() != kLoadingSceneName) break;
        const float after = Script().Amount();
        if (before < 0.1f && after >= 0.1f) reachedTenth = engine.Time().time;
        if (before < 0.3f && after >= 0.3f) reachedThreeTenths = engine.Time().time;
        EXPECT_LE(Fill(), 1.0f);
    }
    EXPECT_NEAR(reachedTenth, 1.0, 2 * frame);
    EXPECT_NEAR(reachedThreeTenths, 1.0 + 2.0 / 3.0, 3 * frame);
    EXPECT_EQ(engine.SceneName(), "GameScene");
    EXPECT_NE(engine.Find("GameMarker"), nullptr);
    // 1 + 2/3 + 1.4 s of filling, then one frame showing the full bar that asks for the scene.
    EXPECT_NEAR(engine.Time().time, 3.0667 + frame, 3 * frame);
}

TEST_F(LoadingTest, LongFramesMoveAtTheSpeedOfTheBandTheyStartIn) {
    struct Step {
        double seconds;
        float amountAfter;
        float fillShown;  // set before the frame's growth
    };
    const Step steps[] = {
        {2.0, 0.2f, 0.0f},   // starts below 0.1: 0.1 per second for the whole frame
        {1.0, 0.5f, 0.2f},   // starts below 0.3: 0.3 per second
        {10.0, 5.5f, 0.5f},  // starts below 1: 0.5 per second, far past full
    };
    for (const Step& step : steps) {
        engine.Step(step.seconds);
        ASSERT_EQ(engine.SceneName(), kLoadingSceneName);
        EXPECT_NEAR(Script().Amount(), step.amountAfter, 1e-5f);
        EXPECT_NEAR(Fill(), step.fillShown, 1e-5f);
    }
    // Past full: the next frame shows a full bar and asks for the game scene.
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.SceneName(), "GameScene");
}

TEST_F(LoadingTest, UnknownGameSceneKeepsTheFullBarAndSaysSoEachFrame) {
    LogCapture log;
    Script()._firstGameSceneName = "NoSuchScene";
    for (int i = 0; i < 4; ++i) engine.Step(10.0);
    ASSERT_GE(Script().Amount(), 1.0f);
    log.Clear();
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.SceneName(), kLoadingSceneName);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(log.Count("Scene NoSuchScene is not registered"), 2u);
}

}  // namespace
}  // namespace pn
