// A stage screen in a scene without an ad manager, pacing timer or rewarded flow plays on
// as before: Next leads straight to the next level and the hint is free at any level.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameContent.h"
#include "app/scenes/stage/StagePanels.h"
#include "drawing/HintBtn.h"
#include "drawing/StageManager.h"
#include "drawing/content/ContentPack.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/StoredCounters.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

// TearDown undoes SetUp in order: the engine shuts down while the display is still attached and
// the settings store still installed.
class StageWithoutAds : public ::testing::Test {
protected:
    QuietLog quiet;
    // The scene builder reads this pack through the captured fixture. It is declared before the
    // engine so that it is destroyed after it.
    GameContent pack{LoadContentPack(DefaultAssetsDir()).stages, {}, {}, DefaultAssetsDir()};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Display> display;

    void SetUp() override {
        SettingsStore::Install(std::make_unique<MemorySettingsStore>());
        // Four cleared levels make level 5 the current one, a level after which an interstitial
        // would follow if the scene had ads. The store has to be installed before this value is
        // written.
        ClearedStageLevel::SetValue(4);
        engine = std::make_unique<Engine>(WallClock::Virtual({}));
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        display->Attach(*engine);
        engine->RegisterScene("Stage", [this](Engine& e) {
            e.CreateObject("TotalCoinObserver").AddComponent<TotalCoinObserver>();
            BuildStageScreen(e, pack);
        });
        engine->LoadSceneNow("Stage");
        Frames(2);
    }
    void TearDown() override {
        engine->Shutdown();
        display->Detach();
        SettingsStore::Uninstall();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step(1.0 / 60);
    }
    // Down and up are submitted in separate frames, so the press is handled before the release
    // arrives.
    void Tap(Vec2 world) {
        display->Events()->Submit({0, PointerPhase::Down, world, world * 0.5f, true});
        Frames(1);
        display->Events()->Submit({0, PointerPhase::Up, world, world * 0.5f, true});
        Frames(1);
    }
    // The singleton is dereferenced unchecked, so this may be called only once SetUp has loaded
    // the scene.
    static StageManager& Manager() { return *StageManager::Singleton; }
};

TEST_F(StageWithoutAds, NextLeadsOnAtOnceAndTheHintIsFree) {
    ASSERT_EQ(Manager().CurrentLevel(), 5);
    const std::vector<Vec2>& line = Manager().CurrentImageSetModel()->AnswerLine;
    // The stage is solved by real pointer input: down on the first point of the answer line, one
    // move per frame through the rest, and up on the last point.
    display->Events()->Submit({0, PointerPhase::Down, line.front(), line.front() * 0.5f, true});
    Frames(1);
    for (size_t i = 1; i < line.size(); ++i) {
        display->Events()->Submit({0, PointerPhase::Move, line[i], line[i] * 0.5f, true});
        Frames(1);
    }
    display->Events()->Submit({0, PointerPhase::Up, line.back(), line.back() * 0.5f, true});
    // Seventy frames are about 1.17 s, time for the stage to register as solved and for Next to
    // become usable.
    Frames(70);
    ASSERT_TRUE(Manager().IsSucceeded());
    Tap(Manager()._btnNext->GetGameObject().Transform().WorldPosition());
    // These 150 frames are 2.5 s with no ad to close, so reaching level 6 shows that nothing held
    // the change back.
    Frames(150);
    EXPECT_EQ(Manager().CurrentLevel(), 6);
    EXPECT_FALSE(Manager().IsSucceeded());
    EXPECT_EQ(TotalCoin::Value(), 10);

    GameObject& hint = Manager()._btnHint->GetGameObject();
    hint.SetActive(true);  // the remote switch that shows it is absent here too
    Tap(hint.Transform().WorldPosition());
    // The answer is visible after just the two frames of the tap, with no reward event involved.
    EXPECT_TRUE(Manager().CurrentImageSet()->IsAnswerLineShown());
    EXPECT_FALSE(hint.ActiveSelf());
}

}  // namespace
}  // namespace pn
