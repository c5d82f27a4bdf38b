// The stage screen's costs on the real game scene: the line drawer's work per drag sample
// (it must stay flat from a 10-sample stroke to a 10,000-sample one); one whole game-scene
// frame at 540 x 960 on the software renderer, idle and during the coin flight, against a
// bare clear-and-present frame timed alternately with it (the counter per_bare is the
// ratio of their medians, so a busy machine slows both alike). The peak memory of a long
// session is memory_bench's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneBench.h"
#include "app/scenes/GameScene.h"
#include "drawing/LineDrawer.h"
#include "drawing/StageManager.h"
#include "drawing/content/ContentPack.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/settings/SettingsStore.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

using namespace bench;

// Drag samples of one stroke of state.range(0) samples, through the event system as a
// finger's would come; each iteration times one sample (manual time: the release and the
// next press between strokes are not counted).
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
            submit(PointerPhase::Up, {300, 900});
            submit(PointerPhase::Down, {300, 900});
            sample = 0;
        }
        // Zig-zag inside the surface so every event is a real drag of a growing stroke.
        const float x = 300 + static_cast<float>(sample % 40) * 12.0f;
        const float y = 900 + static_cast<float>((sample / 40) % 20) * 15.0f;
        state.SetIterationTime(SecondsOf([&] { submit(PointerPhase::Move, {x, y}); }));
        ++sample;
    }
    benchmark::DoNotOptimize(drawer->Meter().Positions().size());
}
BENCHMARK(BM_DrawerPerDragSample)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime();

void BM_GameSceneFrame(benchmark::State& state) {
    GameSceneFixture scene;
    AgainstBare timing;
    Frames(scene, 10);  // pictures rasterised and cached
    for (auto _ : state) state.SetIterationTime(timing.Time([&] { GameFrame(scene); }));
    timing.Report(state);
}
BENCHMARK(BM_GameSceneFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// Frames while the ten diamonds burst and fly to the counter, which counts up as they land.
void BM_CoinFlightFrame(benchmark::State& state) {
    GameSceneFixture scene;
    AgainstBare timing;
    constexpr int kFlightFrames = 60;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            Frames(scene, 150);  // the next level is set up after the previous flight
            if (!SolveAndTapNext(scene)) {
                state.SkipWithError("the stage could not be solved or Next did not show");
                return;
            }
            left = kFlightFrames;
        }
        --left;
        state.SetIterationTime(timing.Time([&] { GameFrame(scene); }));
    }
    timing.Report(state);
}
BENCHMARK(BM_CoinFlightFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline on its own: the same display clearing and presenting an empty frame.
void BM_BareClearAndPresent(benchmark::State& state) {
    BareFrame bare;
    for (auto _ : state) bare.Draw();
}
BENCHMARK(BM_BareClearAndPresent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pn
