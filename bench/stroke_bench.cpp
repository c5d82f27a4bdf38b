// One stroke sample: a drag event submitted to the event system and delivered to the line
// drawer (raycast, correct-area test, meter, polyline and marker), on the drawing surface
// of a screen that also holds 0 or 10,000 hidden objects, with 10 to 10,000 samples of the
// stroke already drawn: a sample must cost the same however long the stroke has grown.
#include <benchmark/benchmark.h>

#include <chrono>

#include "HiddenScene.h"
#include "drawing/LineDrawer.h"
#include "foundation/LayerConstants.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

GameObject& Widget(Engine& engine, const char* name, Vec2 centre, Vec2 size, GameObject* parent) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Place({0, 0}, {0, 0}, size);
    object.Transform().SetWorldPosition(centre);
    object.AddComponent<Image>();
    return object;
}

// state.range(0) samples drawn, state.range(1) hidden objects. Each iteration times one
// sample (manual time, so the set-up between them is not counted). Once a stroke holds twice
// the samples asked for, it is lifted and drawn again to the count asked for: every timed
// sample finds between range(0) and 2 x range(0) samples before it.
void BM_StrokeSample(benchmark::State& state) {
    Log::SetStderr(false);
    const int drawn = static_cast<int>(state.range(0));
    bench::HiddenScene scene(static_cast<int>(state.range(1)));
    Engine& engine = scene.engine;
    GameObject& surface = Widget(engine, "Surface", {540, 960}, {1080, 1200}, nullptr);
    Widget(engine, "Area", {540, 960}, {200, 200}, &surface).layer = LayerNo::CORRECT_AREA;
    LineDrawer& drawer = surface.AddComponent<LineDrawer>();
    drawer._lineRenderer =
        Ref<LineRenderer>(engine.CreateObject("Stroke", &surface).AddComponent<LineRenderer>());
    drawer._drawPencil = Ref<GameObject>(engine.CreateObject("Pencil", &surface));
    engine.Step(1.0 / 60);
    const Vec2 start{400, 900};
    auto submit = [&](PointerPhase phase, Vec2 at) {
        scene.events.Submit({kMousePointerId, phase, at, at, false});
        scene.events.ProcessQueued();
    };
    int samples = 0;  // in the stroke under way
    auto drag = [&] {
        // Back and forth across the edge of the correct area, 30 units a sample.
        const float x = 400 + 30.0f * static_cast<float>(samples++ % 10);
        submit(PointerPhase::Move, {x, 960});
    };
    auto restroke = [&] {
        submit(PointerPhase::Up, start);
        engine.Step(1.0 / 60);  // the result a frame after the release, so no routine piles up
        submit(PointerPhase::Move, start);
        submit(PointerPhase::Down, start);
        samples = 1;
        while (samples < drawn) drag();
    };
    restroke();
    for (auto _ : state) {
        if (samples >= 2 * drawn) restroke();
        const auto before = std::chrono::steady_clock::now();
        drag();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
    }
    if (static_cast<int>(drawer.Meter().Positions().size()) != samples)
        state.SkipWithError("the drawer did not take every sample");
    Log::SetStderr(true);
}
BENCHMARK(BM_StrokeSample)
    ->ArgNames({"drawn", "hidden"})
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 10000}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pn
