// Engine cost per frame: a scene of 1,000 objects with a per-frame step each, against an
// empty frame measured in the same run; and an otherwise empty frame beside 100, 10,000
// and 100,000 hidden objects, whose counter x_100_hidden is the ratio to the 100 case
// measured in the same run (hidden objects should cost nothing); and hiding and showing one
// object beside 10 and 10,000 running routines of others, which should cost the same.
#include <benchmark/benchmark.h>

#include "HiddenScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Routine.h"

namespace pn {
namespace {

using bench::Spinner;

void BM_EmptyFrame(benchmark::State& state) {
    Engine engine(WallClock::Virtual({}));
    for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithObjects(benchmark::State& state) {
    Engine engine(WallClock::Virtual({}));
    GameObject& root = engine.CreateObject("root");
    for (int i = 0; i < state.range(0); ++i) engine.CreateObject("spinner", &root).AddComponent<Spinner>();
    engine.Step(1.0 / 60);  // start-up steps out of the way
    for (auto _ : state) engine.Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000);

void BM_FrameBesideHiddenObjects(benchmark::State& state) {
    bench::RunAgainstHundredHidden(state, [](bench::HiddenScene& scene) { scene.engine.Step(1.0 / 60); });
}
BENCHMARK(BM_FrameBesideHiddenObjects)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A component with one routine that waits for good.
class Waiter : public Component {
public:
    Routine Wait() {
        for (;;) co_await WaitForSeconds(1e9);
    }
};

void BM_ToggleBesideRoutines(benchmark::State& state) {
    Engine engine(WallClock::Virtual({}));
    for (int i = 0; i < state.range(0); ++i) {
        auto& waiter = engine.CreateObject("waiter").AddComponent<Waiter>();
        waiter.StartCoroutine(waiter.Wait());
    }
    GameObject& toggled = engine.CreateObject("toggled");
    toggled.AddComponent<Spinner>();
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        toggled.SetActive(false);
        toggled.SetActive(true);
    }
}
BENCHMARK(BM_ToggleBesideRoutines)->Arg(10)->Arg(10000);

}  // namespace
}  // namespace pn
