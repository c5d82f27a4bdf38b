// The stage screen as its panels assemble it: only the current stage's own objects exist,
// whatever the pack's size, and level set-up replaces them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes/GameScene.h"
#include "drawing/StageManager.h"
#include "drawing/content/ContentPack.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/Display.h"
#include "support/TempDir.h"

namespace pn {
namespace {

// Copies the first `count` models into a catalog of their own. `count` must not exceed the pack's
// size, or the end iterator would run past the models; the three stages SetUp insists on cover the
// 2 and 3 asked for here.
StageCatalog FirstStages(const StageCatalog& pack, size_t count) {
    std::vector<ImageSetModel> models(pack.Models().begin(), pack.Models().begin() + count);
    return StageCatalog(std::move(models));
}

// Runs the game scene headless on a virtual clock. A test calls Start with a catalog, then drives
// the scene through Pointer and Frames, with its settings stored in a temporary folder.
class StageScreen : public ::testing::Test {
protected:
    QuietLog quiet;
    testing::TempDir dir;
    StageCatalog pack = LoadContentPack(DefaultAssetsDir()).stages;
    GameContent content;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Display> display;

    void SetUp() override {
        SettingsStore::Install(OpenSettingsStore(dir.Path()));
        ASSERT_GE(pack.Size(), 3u);
    }
    // Both pointers are null when SetUp's assertion fails before a Start, hence the checks. The
    // engine shuts down before the display detaches, the same order Start uses.
    void TearDown() override {
        if (engine) engine->Shutdown();
        if (display) display->Detach();
        SettingsStore::Uninstall();
    }

    // May be called again within a test: the running engine is shut down, detached from its
    // display and destroyed before a new one is made.
    void Start(StageCatalog catalog) {
        if (engine) {
            engine->Shutdown();
            display->Detach();
            engine.reset();
        }
        // The scene builder reads the `content` member through `this`, so the catalog has to be in
        // place before LoadSceneNow.
        content.stages = std::move(catalog);
        engine = std::make_unique<Engine>(WallClock::Virtual({}));
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        display->Attach(*engine);
        engine->RegisterScene("GameScene", [this](Engine& e) { BuildGameScene(e, content); });
        engine->LoadSceneNow("GameScene");
        Frames(2);
    }
    // Steps in sixtieths of a second, so the 150 frames after Next are 2.5 seconds of game time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine->Step(1.0 / 60);
    }
    // One frame follows each event, so the points of a stroke arrive in separate frames rather
    // than all at once.
    void Pointer(PointerPhase phase, Vec2 world) {
        display->Events()->Submit({0, phase, world, world * 0.5f, true});
        Frames(1);
    }
    // Draws the current stage's answer line, then presses Next once it shows.
    void SolveAndGoOn() {
        const ImageSetModel* stage = StageManager::Singleton->CurrentImageSetModel();
        ASSERT_NE(stage, nullptr);
        const std::vector<Vec2>& line = stage->AnswerLine;
        Pointer(PointerPhase::Down, line.front());
        for (size_t i = 1; i < line.size(); ++i) Pointer(PointerPhase::Move, line[i]);
        Pointer(PointerPhase::Up, line.back());
        // 70 frames are a little over a second, within which Next must have become active;
        // pressing it any earlier would prove nothing.
        Frames(70);
        ASSERT_TRUE(StageManager::Singleton->_btnNext->GetGameObject().ActiveSelf());
        const Vec2 next = StageManager::Singleton->_btnNext->GetGameObject().Transform().WorldPosition();
        Pointer(PointerPhase::Down, next);
        Pointer(PointerPhase::Up, next);
        Frames(150);
    }
    size_t ObjectCount() const { return engine->Objects().size(); }
    bool Exists(const std::string& name) const {
        for (const GameObject* object : engine->Objects())
            if (object->Name() == name) return true;
        return false;
    }
};

// Both runs start on stage 1, so a scene that built objects for every stage would give a larger
// count with the full pack than with two stages.
TEST_F(StageScreen, HoldsOnlyTheCurrentStagesObjectsWhateverThePackSize) {
    Start(FirstStages(pack, 2));
    const size_t withTwoStages = ObjectCount();
    Start(pack);
    EXPECT_EQ(ObjectCount(), withTwoStages);
    EXPECT_TRUE(Exists("CaptionBefore1"));
    EXPECT_TRUE(Exists("CorrectArea1"));
    EXPECT_FALSE(Exists("CaptionBefore2"));
    EXPECT_FALSE(Exists("CorrectArea2"));
}

TEST_F(StageScreen, LevelSetUpReplacesThePreviousStagesObjects) {
    Start(pack);
    const size_t onFirstStage = ObjectCount();
    SolveAndGoOn();
    ASSERT_EQ(StageManager::Singleton->stageId, 2);
    EXPECT_TRUE(Exists("CaptionBefore2"));
    EXPECT_TRUE(Exists("CorrectArea2"));
    for (const char* gone : {"CaptionBefore1", "CaptionAfter1", "CorrectArea1", "AnswerLine1", "FingerGuide1",
                             "AnimationAfter1"})
        EXPECT_FALSE(Exists(gone)) << gone;
    // What else changed: the coin flight's ten diamonds, made on its first flight and kept.
    const auto optionals = [&](int32_t id) {
        const ImageSetModel& model = *pack.Find(id);
        return (model.GifAnimationBefore ? 1 : 0) + (model.GifAnimationAfter ? 1 : 0);
    };
    // The stages may differ in their optional animations. If stage 1 had one and stage 2 none, the
    // count expected would be the first one plus 10 plus 0 minus 1.
    EXPECT_EQ(ObjectCount(), onFirstStage + 10 + optionals(2) - optionals(1));
}

TEST_F(StageScreen, ConfettiFliesOverThePictureAndBeneathTheCaption) {
    Start(FirstStages(pack, 3));
    const GameObject* picture = engine->Find("ImageSet");
    const GameObject* caption = engine->Find("CaptionPanel");
    ASSERT_TRUE(picture && caption);
    // Siblings draw in order: the confetti comes after the picture and before the caption card.
    for (const char* name : {"ConfettiLeft", "ConfettiRight"}) {
        const GameObject* confetti = engine->Find(name);
        ASSERT_TRUE(confetti) << name;
        // Sibling indices can be compared only under one parent, so this is settled before the
        // order is.
        ASSERT_EQ(confetti->Parent(), caption->Parent()) << name;
        EXPECT_GT(confetti->SiblingIndex(), picture->SiblingIndex()) << name;
        EXPECT_LT(confetti->SiblingIndex(), caption->SiblingIndex()) << name;
    }
}

}  // namespace
}  // namespace pn
