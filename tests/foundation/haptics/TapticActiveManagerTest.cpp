// The haptic switch: taps only when on, and the manager survives scene loads.
#include <gtest/gtest.h>

#include "foundation/TapticActiveManager.h"
#include "platform/haptics/Haptics.h"

namespace pn {
namespace {

// Builds an engine with one scene that creates the manager and one that is empty, then steps a
// frame so that Instance is ready before each test body. Taps are counted in static state, which
// is why the constructor resets the count first.
class TapticTest : public ::testing::Test {
protected:
    TapticTest() {
        Haptics::ResetCount();
        engine.RegisterScene("Game",
                             [](Engine& e) { e.CreateObject("Taptic").AddComponent<TapticActiveManager>(); });
        engine.RegisterScene("Other", [](Engine&) {});
        engine.LoadSceneNow("Game");
        engine.Step(1.0 / 60);
    }
    Engine engine{WallClock::Virtual({}), 1};
};

TEST_F(TapticTest, ImpactTapsOnlyWhileSwitchedOn) {
    TapticActiveManager& taptic = *TapticActiveManager::Instance();
    EXPECT_TRUE(taptic.IsActivated);
    taptic.Impact();
    taptic.IsActivated = false;
    taptic.Impact();
    taptic.Impact();
    EXPECT_EQ(Haptics::ImpactCount(), 1);
    taptic.IsActivated = true;
    taptic.Impact();
    EXPECT_EQ(Haptics::ImpactCount(), 2);
}

TEST_F(TapticTest, ManagerSurvivesSceneLoadsAndTheArrivingCopyRemovesItself) {
    TapticActiveManager* original = TapticActiveManager::Instance();
    engine.LoadScene("Other");
    // The scene change requested by LoadScene happens during a step.
    engine.Step(1.0 / 60);
    EXPECT_EQ(TapticActiveManager::Instance(), original);
    engine.LoadScene("Game");
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(TapticActiveManager::Instance(), original);
    // Loading "Game" again created a second manager object; two steps later just the original is
    // left.
    EXPECT_EQ(engine.Objects().size(), 1u);
}

}  // namespace
}  // namespace pn
