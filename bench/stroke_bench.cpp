// One stroke sample: a drag event submitted to the event system and delivered to the line
// drawer (raycast, correct-area test, meter, polyline and marker), on the drawing surface
// of a screen that also holds 0 or 10,000 hidden objects, with 10 to 10,000 samples of the
// stroke already drawn: a sample must cost the same however long the stroke has grown. Then the drawing side
// of a sample on a stroke already 10 or 5,000 points long: the stroke's pixel mask brought up to date with
// one more point (redrawn only around the new end, so flat in the stroke's length), and a whole frame at 540
// x 960 on the software renderer against a bare clear-and-present frame measured in the same run
// (x_clear_frame; it grows with the stroke's drawn area, whose pixels are blended every frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "HiddenScene.h"
#include "drawing/LineDrawer.h"
#include "foundation/LayerConstants.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/StrokeRaster.h"
#include "platform/window/Display.h"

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
    const QuietLog quiet;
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
}
BENCHMARK(BM_StrokeSample)
    ->ArgNames({"drawn", "hidden"})
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 10000}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A point of a wandering stroke: small steps, as a finger's samples are, over the canvas.
Vec3 StrokePoint(int i) {
    const float t = static_cast<float>(i);
    return {540 + 420 * std::sin(t * 0.0031f) * std::cos(t * 0.0007f), 960 + 700 * std::sin(t * 0.0023f), 0};
}

void BM_StrokeMaskPerSample(benchmark::State& state) {
    const int start = static_cast<int>(state.range(0));
    const PixelBox output{0, 0, 540, 960};
    std::vector<Vec2> points;
    for (int i = 0; i < start; ++i) points.push_back(StrokePoint(i).XY() * 0.5f);
    StrokeRaster raster;
    raster.Update(points, 10, output);
    for (auto _ : state) {
        points.push_back(StrokePoint(static_cast<int>(points.size())).XY() * 0.5f);
        raster.Update(points, 10, output);
        if (points.size() >= static_cast<size_t>(start) + 500) {
            state.PauseTiming();
            points.resize(static_cast<size_t>(start));
            raster.Update(points, 10, output);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(raster.Bounds());
}
BENCHMARK(BM_StrokeMaskPerSample)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_StrokeFrameWhileDrawing(benchmark::State& state) {
    const QuietLog quiet;
    Engine engine(WallClock::Virtual({}), 1);
    DisplayOptions options;
    options.headless = true;
    auto display = Display::Create(options);
    display->Attach(engine);
    Renderer& renderer = display->GetRenderer();
    LineRenderer& line = engine.CreateObject("Stroke").AddComponent<LineRenderer>();
    line.width = 20;
    line.color = Color::FromHex(0x3D3447FF);
    const int start = static_cast<int>(state.range(0));
    line.SetPositionCount(start);
    for (int i = 0; i < start; ++i) line.SetPosition(i, StrokePoint(i));
    display->RenderFrame();
    const double clear = bench::SecondsPerCall([&] {
        renderer.BeginFrame(Color::White());
        renderer.Present();
    });
    int count = start;
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        line.SetPositionCount(count + 1);
        line.SetPosition(count, StrokePoint(count));
        ++count;
        display->RenderFrame();
        display->Present();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++frames;
        // Begin again from the same length now and then, so every length measured is near START.
        if (count >= start + 500) {
            state.PauseTiming();
            count = start;
            line.SetPositionCount(start);
            display->RenderFrame();
            state.ResumeTiming();
        }
    }
    state.counters["x_clear_frame"] = total / static_cast<double>(frames) / clear;
    state.counters["clear_us"] = clear * 1e6;
}
BENCHMARK(BM_StrokeFrameWhileDrawing)->Arg(10)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pn
