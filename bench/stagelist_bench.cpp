// The stage list's costs on the real game scene with the list open: a frame while the
// list scrolls at a steady speed, for lists of 100, 10,000 and 100,000 stages, which must
// cost the same (x_vs_100 within 1.2), each against a bare clear-and-present frame of the
// same size timed alternately with it (per_bare); the same with every stage cleared, so each card
// shows its stage's finished picture, read and rasterised as its row first shows
// (x_vs_plain: its cost over the list with none cleared; worst_us: the frame only one in a
// hundred is slower than, as rows' pictures are rasterised in those); and the frames in
// which a row is added or a removal pass takes a row out, as ratios to a frame of the idle
// open list (logic only, where those steps run; drawing is the same in all of them).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameSceneBench.h"
#include "drawing/StageManager.h"
#include "foundation/StoredCounters.h"
#include "navigation/StageListManager.h"

namespace pn {
namespace {

using bench::AgainstBare;
using bench::GameSceneFixture;
using bench::Median;
using bench::SecondsOf;

constexpr float kScrollSpeed = 1500;   // canvas units a second: a brisk, steady scroll
constexpr int kFramesEachWay = 240;    // about 19 rows down, then back up
constexpr int kMeasuredFrames = 1440;  // three round trips

// The game scene with its stage list open and MAX_COUNT stages in it.
struct OpenList {
    GameSceneFixture scene;
    InfiniteVerticalGridScroll* grid = nullptr;

    // CLEARED: every stage of the list has been cleared.
    explicit OpenList(int maxCount, bool cleared = false) {
        if (cleared) ClearedStageLevel::SetValue(maxCount);
        for (int i = 0; i < 5; ++i) Frame();  // the list takes its length from the stage order
        StageManager* manager = StageManager::Singleton.Get();
        StageListManager* list = manager ? manager->_stageList.Get() : nullptr;
        if (!list) return;
        list->SetActive(true);
        grid = list->_stageList.Get();
        if (grid) grid->MaxCount = maxCount;
        for (int i = 0; i < 30; ++i) Frame();  // cards rasterised and cached
    }
    double Frame() {
        return SecondsOf([&] {
            scene.engine.Step(1.0 / 60);
            scene.display->RenderFrame();
            scene.display->Present();
        });
    }
    double Logic() {
        return SecondsOf([&] { scene.engine.Step(1.0 / 60); });
    }
    // Keeps the list moving at a steady speed, down and back up.
    void Steer(int frame) {
        const bool down = (frame / kFramesEachWay) % 2 == 0;
        grid->SetVelocity({0, down ? kScrollSpeed : -kScrollSpeed});
    }
};

// Whole-frame times while scrolling a list of MAX_COUNT stages, appended to FRAMES; CLEARED
// stages show their thumbnails; with TIMING, each frame is followed by a bare one.
bool ScrollingFrames(int maxCount, int count, std::vector<double>& frames, bool cleared = false,
                     AgainstBare* timing = nullptr) {
    OpenList list(maxCount, cleared);
    if (!list.grid) return false;
    for (int f = 0; f < count; ++f) {
        list.Steer(f);
        frames.push_back(timing ? timing->Time([&] { list.Frame(); }) : list.Frame());
    }
    return true;
}

// The list of 100 and the list of state.range(0) take turns in rounds, so a machine that
// gets busier or quieter during the run weighs on both alike.
void BM_StageListScrollingFrame(benchmark::State& state) {
    const int maxCount = static_cast<int>(state.range(0));
    constexpr int kRounds = 4;
    std::vector<double> baseline, frames;
    AgainstBare timing;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            if (!ScrollingFrames(100, kMeasuredFrames / kRounds, baseline) ||
                !ScrollingFrames(maxCount, kMeasuredFrames / kRounds, frames, false, &timing)) {
                state.SkipWithError("the game scene has no stage list");
                return;
            }
        }
        state.SetIterationTime(Median(frames) * kMeasuredFrames);
    }
    timing.Report(state);
    state.counters["x_vs_100"] = Median(frames) / Median(baseline);
}
BENCHMARK(BM_StageListScrollingFrame)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// As above with every stage cleared, against the same lists with none cleared.
void BM_StageListScrollingFrameWithThumbnails(benchmark::State& state) {
    const int maxCount = static_cast<int>(state.range(0));
    constexpr int kRounds = 4;
    std::vector<double> baseline, plain, frames;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            if (!ScrollingFrames(100, kMeasuredFrames / kRounds, baseline, true) ||
                !ScrollingFrames(maxCount, kMeasuredFrames / kRounds, plain) ||
                !ScrollingFrames(maxCount, kMeasuredFrames / kRounds, frames, true)) {
                state.SkipWithError("the game scene has no stage list");
                return;
            }
        }
        state.SetIterationTime(Median(frames) * kMeasuredFrames);
    }
    state.counters["frame_us"] = Median(frames) * 1e6;
    state.counters["x_vs_100"] = Median(frames) / Median(baseline);
    state.counters["x_vs_plain"] = Median(frames) / Median(plain);
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) state.counters["worst_us"] = frames[frames.size() * 99 / 100] * 1e6;
}
BENCHMARK(BM_StageListScrollingFrameWithThumbnails)
    ->Arg(100)
    ->Arg(10000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Logic-only frames of a scrolling list of 100,000, sorted by what the grid did in them.
void BM_StageListRowAddAndRemoval(benchmark::State& state) {
    std::vector<double> idle, added, removed;
    for (auto _ : state) {
        OpenList list(100000);
        if (!list.grid) {
            state.SkipWithError("the game scene has no stage list");
            return;
        }
        list.grid->StopMovement();
        for (int f = 0; f < 600; ++f) idle.push_back(list.Logic());
        for (int f = 0; f < kMeasuredFrames * 2; ++f) {
            list.Steer(f);
            const int start = list.grid->startViewIndex, end = list.grid->endViewIndex;
            const double seconds = list.Logic();
            if (list.grid->endViewIndex > end || list.grid->startViewIndex < start)
                added.push_back(seconds);
            else if (list.grid->startViewIndex > start || list.grid->endViewIndex < end)
                removed.push_back(seconds);
        }
        state.SetIterationTime(Median(idle));
    }
    const double idleMedian = Median(idle);
    state.counters["idle_us"] = idleMedian * 1e6;
    state.counters["x_idle_row_added"] = idleMedian > 0 ? Median(added) / idleMedian : 0;
    state.counters["x_idle_removal_pass"] = idleMedian > 0 ? Median(removed) / idleMedian : 0;
    state.counters["rows_added"] = static_cast<double>(added.size());
    state.counters["removal_passes"] = static_cast<double>(removed.size());
}
BENCHMARK(BM_StageListRowAddAndRemoval)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pn
