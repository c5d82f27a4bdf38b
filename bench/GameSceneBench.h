// The real game scene on a headless display for the benchmarks, with the helpers that
// play it a frame at a time as the windowed loop would: a bare frame to measure against,
// timing, touches, solving a stage and tapping Next.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/GameScene.h"
#include "drawing/StageManager.h"
#include "drawing/content/ContentPack.h"
#include "economy/content/RoomContent.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Display.h"
#include "skins/content/SkinPack.h"

namespace pn::bench {

namespace fs = std::filesystem;

// A headless game scene with its own settings store, alive for one benchmark.
struct GameSceneFixture {
    fs::path dataDir;
    // False plays as headless runs do: the display draws only the frames someone reads.
    bool drawEveryFrame = true;
    Engine engine;
    std::unique_ptr<Display> display;
    // The whole pack, as the game loads it.
    GameContent content{LoadContentPack(DefaultAssetsDir()).stages, LoadRoomContent(DefaultAssetsDir()).room,
                        LoadSkinPack(DefaultAssetsDir()).skins, DefaultAssetsDir()};

    explicit GameSceneFixture(const char* name = "pn_stage_bench")
        : dataDir(fs::temp_directory_path() / name) {
        Log::SetStderr(false);
        fs::remove_all(dataDir);
        SettingsStore::Install(OpenSettingsStore(dataDir));
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        display->Attach(engine);
        engine.RegisterScene("GameScene", [this](Engine& e) { BuildGameScene(e, content); });
        engine.LoadSceneNow("GameScene");
        engine.Step(1.0 / 60);
    }
    ~GameSceneFixture() {
        engine.Shutdown();
        display->Detach();
        SettingsStore::Uninstall();
        fs::remove_all(dataDir);
    }
};

// An empty scene on its own headless display: the least a frame can cost.
struct BareFrame {
    Engine engine;
    std::unique_ptr<Display> display;

    BareFrame() {
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        display->Attach(engine);
    }
    ~BareFrame() { display->Detach(); }
    void Draw() {
        display->RenderFrame();
        display->Present();
    }
};

inline double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// One game frame as the windowed loop runs it: the engine's step, drawing, presenting (or
// only the step, as a headless run takes it, without drawEveryFrame).
inline void GameFrame(GameSceneFixture& scene) {
    scene.engine.Step(1.0 / 60);
    if (!scene.drawEveryFrame) return;
    scene.display->RenderFrame();
    scene.display->Present();
}

inline void Frames(GameSceneFixture& scene, int count) {
    for (int i = 0; i < count; ++i) GameFrame(scene);
}

// A finger touch at a canvas point, delivered by the next frame.
inline void Touch(GameSceneFixture& scene, PointerPhase phase, Vec2 at) {
    scene.display->Events()->Submit({0, phase, at, at * 0.5f, true});
    GameFrame(scene);
}

// Draws the current stage's answer line, one drag a frame; false when there is none.
inline bool DrawAnswer(GameSceneFixture& scene) {
    const StageManager* manager = StageManager::Singleton.Get();
    const ImageSetModel* stage = manager ? manager->CurrentImageSetModel() : nullptr;
    if (!stage || stage->AnswerLine.size() < 2) return false;
    const std::vector<Vec2>& line = stage->AnswerLine;
    Touch(scene, PointerPhase::Down, line.front());
    for (size_t i = 1; i < line.size(); ++i) Touch(scene, PointerPhase::Move, line[i]);
    Touch(scene, PointerPhase::Up, line.back());
    return true;
}

// Solves the stage and taps Next once it shows: the coin flight starts with the next frame.
inline bool SolveAndTapNext(GameSceneFixture& scene) {
    if (!DrawAnswer(scene)) return false;
    Frames(scene, 72);  // Next shows a second after the success
    // The rating dialog and a won pen's panel lie over Next; both are put away first.
    for (const char* dismiss : {"RatingNotNowButton", "SkinGetButton"}) {
        if (GameObject* button = scene.engine.Find(dismiss)) {
            const Vec2 at = button->Transform().WorldPosition();
            Touch(scene, PointerPhase::Down, at);
            Touch(scene, PointerPhase::Up, at);
        }
    }
    GameObject* next = scene.engine.Find("NextButton");
    if (!next || !next->ActiveInHierarchy()) return false;
    const Vec2 at = next->Transform().WorldPosition();
    Touch(scene, PointerPhase::Down, at);
    Touch(scene, PointerPhase::Up, at);
    return true;
}

}  // namespace pn::bench
