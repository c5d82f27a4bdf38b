// One stroke sample: a drag event submitted to the event system and delivered to the line
// drawer (raycast, correct-area test, meter, polyline and marker), on the drawing surface
// of a screen that also holds 0 or 10,000 hidden objects.
#include <benchmark/benchmark.h>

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

void BM_StrokeSample(benchmark::State& state) {
    const QuietLog quiet;
    bench::HiddenScene scene(static_cast<int>(state.range(0)));
    Engine& engine = scene.engine;
    GameObject& surface = Widget(engine, "Surface", {540, 960}, {1080, 1200}, nullptr);
    Widget(engine, "Area", {540, 960}, {200, 200}, &surface).layer = LayerNo::CORRECT_AREA;
    LineDrawer& drawer = surface.AddComponent<LineDrawer>();
    drawer._lineRenderer =
        Ref<LineRenderer>(engine.CreateObject("Stroke", &surface).AddComponent<LineRenderer>());
    drawer._drawPencil = Ref<GameObject>(engine.CreateObject("Pencil", &surface));
    engine.Step(1.0 / 60);
    const Vec2 start{400, 900};
    scene.events.Submit({kMousePointerId, PointerPhase::Move, start, start, false});
    scene.events.Submit({kMousePointerId, PointerPhase::Down, start, start, false});
    scene.events.ProcessQueued();
    int sample = 0;
    for (auto _ : state) {
        // Back and forth across the edge of the correct area, 30 units a sample.
        const float x = 400 + 30.0f * static_cast<float>(sample++ % 10);
        scene.events.Submit({kMousePointerId, PointerPhase::Move, {x, 960}, {x, 960}, false});
        scene.events.ProcessQueued();
    }
    benchmark::DoNotOptimize(drawer.Meter().Positions().size());
}
BENCHMARK(BM_StrokeSample)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pn
