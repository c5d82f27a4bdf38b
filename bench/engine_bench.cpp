// Engine cost per frame: a scene of 1,000 objects with a per-frame step each, against an
// empty frame measured in the same run.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace pn {
namespace {

class Spinner : public Component {
public:
    void Update() override { angle += 0.5f; }
    float angle = 0;
};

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

}  // namespace
}  // namespace pn
