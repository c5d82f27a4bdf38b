// The real game scene on a headless display for the benchmarks, with the helpers that
// play it a frame at a time as the windowed loop would: a bare frame and the interleaved
// timing that measures a screen against it, touches, solving a stage and tapping Next.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/scenes/GameScene.h"
#include "drawing/StageManager.h"
#include "drawing/content/ContentPack.h"
#include "economy/content/RoomContent.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Display.h"
#include "skins/content/SkinPack.h"

namespace pn::bench {

namespace fs = std::filesystem;

// A headless game scene with its own settings store, alive for one benchmark.
struct GameSceneFixture {
    QuietLog quiet;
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

// A bare frame: the same size of output cleared and presented, the least a frame can cost.
// It is drawn on its own headless display, which it leaves off the current screen, so a
// scene beside it keeps reading its own display's frames.
struct BareFrame {
    std::unique_ptr<Display> display;

    BareFrame() {
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
    }
    void Draw() {
        Renderer& renderer = display->GetRenderer();
        renderer.BeginFrame(DisplayOptions{}.background);
        renderer.Present();
        renderer.EndFrame();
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

// Frames of a screen timed in turn with bare frames, one of each at a time, so a machine
// that gets busier or quieter during the run weighs on both alike. per_bare is the ratio
// of their medians; frame_us and bare_us are the medians themselves.
class AgainstBare {
public:
    // Times FRAME, then a bare frame; returns FRAME's seconds.
    double Time(const std::function<void()>& frame) {
        const double seconds = SecondsOf(frame);
        _frames.push_back(seconds);
        _bares.push_back(SecondsOf([&] { _bare.Draw(); }));
        return seconds;
    }
    void Report(benchmark::State& state) const {
        state.counters["per_bare"] = Median(_frames) / Median(_bares);
        state.counters["frame_us"] = Median(_frames) * 1e6;
        state.counters["bare_us"] = Median(_bares) * 1e6;
    }

private:
    BareFrame _bare;
    std::vector<double> _frames, _bares;
};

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

// Taps the object named NAME where it is, when it is there and active; false otherwise.
inline bool Tap(GameSceneFixture& scene, const char* name) {
    GameObject* object = scene.engine.Find(name);
    if (!object || !object->ActiveInHierarchy()) return false;
    const Vec2 at = object->Transform().WorldPosition();
    Touch(scene, PointerPhase::Down, at);
    Touch(scene, PointerPhase::Up, at);
    return true;
}

// Solves the stage and taps Next once it shows: the coin flight starts with the next frame.
inline bool SolveAndTapNext(GameSceneFixture& scene) {
    if (!DrawAnswer(scene)) return false;
    Frames(scene, 72);  // Next shows a second after the success
    // The rating dialog and a won pen's panel lie over Next; both are put away first.
    for (const char* dismiss : {"RatingNotNowButton", "SkinGetButton"}) Tap(scene, dismiss);
    return Tap(scene, "NextButton");
}

}  // namespace pn::bench
