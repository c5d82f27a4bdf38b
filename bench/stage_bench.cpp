// The stage screen's costs on the real game scene: the line drawer's work per drag sample
// (it must stay flat from a 10-sample stroke to a 10,000-sample one), and one whole
// game-scene frame at 540 x 960 on the software renderer against a bare clear-and-present
// frame measured in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/scenes/GameScene.h"
#include "drawing/content/ContentPack.h"
#include "drawing/LineDrawer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Display.h"
#include "skins/content/SkinPack.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// A headless game scene with its own settings store, alive for one benchmark.
struct GameSceneFixture {
    fs::path dataDir = fs::temp_directory_path() / "pn_stage_bench";
    Engine engine;
    std::unique_ptr<Display> display;
    StageCatalog stages = LoadContentPack(DefaultAssetsDir()).stages;
    std::vector<SkinImageSet> skins = LoadSkinPack(DefaultAssetsDir()).skins;

    GameSceneFixture() {
        Log::SetStderr(false);
        fs::remove_all(dataDir);
        SettingsStore::Install(OpenSettingsStore(dataDir));
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        display->Attach(engine);
        engine.RegisterScene("GameScene", [this](Engine& e) { BuildGameScene(e, stages, skins); });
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

// Drag samples of one stroke of state.range(0) samples, through the event system as a
// finger's would come; the time per iteration is the time per sample.
void BM_DrawerPerDragSample(benchmark::State& state) {
    GameSceneFixture scene;
    LineDrawer* drawer = LineDrawer::Singleton.Get();
    EventSystem* events = scene.display->Events();
    if (!drawer || !events) {
        state.SkipWithError("the game scene has no drawer or event system");
        return;
    }
    const int strokeLength = static_cast<int>(state.range(0));
    auto submit = [&](PointerPhase phase, Vec2 at) {
        events->Submit({0, phase, at, at * 0.5f, true});
        events->ProcessQueued();
    };
    int sample = 0;
    submit(PointerPhase::Down, {300, 900});
    for (auto _ : state) {
        if (sample == strokeLength) {
            state.PauseTiming();
            submit(PointerPhase::Up, {300, 900});
            submit(PointerPhase::Down, {300, 900});
            sample = 0;
            state.ResumeTiming();
        }
        // Zig-zag inside the surface so every event is a real drag of a growing stroke.
        const float x = 300 + static_cast<float>(sample % 40) * 12.0f;
        const float y = 900 + static_cast<float>((sample / 40) % 20) * 15.0f;
        submit(PointerPhase::Move, {x, y});
        ++sample;
    }
    benchmark::DoNotOptimize(drawer->Meter().Positions().size());
}
BENCHMARK(BM_DrawerPerDragSample)->Arg(10)->Arg(10000);

void BM_GameSceneFrame(benchmark::State& state) {
    GameSceneFixture scene;
    for (auto _ : state) {
        scene.engine.Step(1.0 / 60);
        scene.display->RenderFrame();
        scene.display->Present();
    }
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMillisecond);

// The baseline: the same display clearing and presenting an empty frame.
void BM_BareClearAndPresent(benchmark::State& state) {
    DisplayOptions options;
    options.headless = true;
    auto display = Display::Create(options);
    Engine engine;
    display->Attach(engine);
    for (auto _ : state) {
        display->RenderFrame();
        display->Present();
    }
    display->Detach();
}
BENCHMARK(BM_BareClearAndPresent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pn
