// The My Pens screen (the collection of pen skins, over the dimmed stage) on the real game
// scene at 540 x 960 on the software renderer: a frame with it open and still, against a
// bare clear-and-present frame of the same size timed alternately with it (per_bare).
#include <benchmark/benchmark.h>

#include "GameSceneBench.h"

namespace pn {
namespace {

using namespace bench;

void BM_CollectionFrame(benchmark::State& state) {
    GameSceneFixture scene("pn_collection_bench");
    Frames(scene, 10);
    const bool tapped = Tap(scene, "CollectionOpenButton");
    Frames(scene, 60);  // the screen settles; its pictures are rasterised and cached
    GameObject* panel = scene.engine.Find("CollectionPanel");
    if (!tapped || !panel || !panel->ActiveInHierarchy()) {
        state.SkipWithError("the stage screen has no collection to open");
        return;
    }
    AgainstBare timing;
    for (auto _ : state) state.SetIterationTime(timing.Time([&] { GameFrame(scene); }));
    if (!panel->ActiveInHierarchy()) state.SkipWithError("the collection closed while it was timed");
    timing.Report(state);
}
BENCHMARK(BM_CollectionFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pn
