// A raycast of all widgets under a point with 300 widgets on screen, per call; and one
// beside 100, 10,000 and 100,000 hidden widgets, whose counter x_100_hidden is the ratio
// to the 100 case measured in the same run (hidden widgets should cost nothing).
#include <benchmark/benchmark.h>

#include <random>

#include "HiddenScene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace pn {
namespace {

void BM_RaycastAll300Widgets(benchmark::State& state) {
    Engine engine(WallClock::Virtual({}), 1);
    EventSystem events(engine);
    // A 15 x 20 grid of widgets under a backdrop, some turned, every tenth with a polygon shape.
    engine.CreateObject("backdrop").Transform().Stretch();
    engine.Objects().front()->AddComponent<Image>();
    for (int i = 0; i < 299; ++i) {
        GameObject& object = engine.CreateObject("widget");
        object.Transform().Place(
            {0, 0}, {36 + 72.0f * static_cast<float>(i % 15), 48 + 96.0f * static_cast<float>(i / 15)},
            {80, 100});
        object.Transform().rotation = static_cast<float>(i % 7) * 5;
        Image& image = object.AddComponent<Image>();
        if (i % 10 == 0) image.hitPolygons = {{{-40, -50}, {40, -50}, {0, 50}}};
    }
    std::mt19937 random(3);
    std::uniform_real_distribution<float> x(0, 1080), y(0, 1920);
    size_t hits = 0;
    for (auto _ : state) {
        auto results = events.RaycastAll({x(random), y(random)});
        hits += results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits_per_call"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAll300Widgets)->Unit(benchmark::kMicrosecond);

void BM_RaycastBesideHiddenWidgets(benchmark::State& state) {
    bench::RunAgainstHundredHidden(state, [](bench::HiddenScene& scene) {
        auto results = scene.events.RaycastAll({500, 960});
        benchmark::DoNotOptimize(results.data());
    });
}
BENCHMARK(BM_RaycastBesideHiddenWidgets)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pn
