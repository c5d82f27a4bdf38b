// The page turn between stages on the real game scene at 540 x 960 on the software
// renderer: a frame while the captured stage curls away, against a frame of the plain
// stage screen timed in the same run between turns (per_bare is the ratio of their
// medians: the plain stage frame is the turn's bare frame, and the turn must stay within
// 2x), and the one read-back of the finished frame a turn takes (its time, and
// x_stage_frame against the same plain frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "GameSceneBench.h"
#include "navigation/StagePageTurn.h"
#include "platform/render/Screen.h"

namespace pn {
namespace {

using namespace bench;

StagePageTurn* PageTurn() {
    StageManager* manager = StageManager::Singleton.Get();
    return manager ? manager->_pageTurn.Get() : nullptr;
}

void Report(benchmark::State& state, const char* ratio, const std::vector<double>& measured,
            const std::vector<double>& stage) {
    state.counters[ratio] = Median(measured) / Median(stage);
    state.counters["stage_us"] = Median(stage) * 1e6;
    state.counters["measured_us"] = Median(measured) * 1e6;
}

// Turns the page over the stage again and again (the set-up beneath is left out: the
// same stage lies under the sheet), timing each frame of the turn after the page is laid
// out, then as many frames of the plain stage screen.
void BM_PageTurnFrame(benchmark::State& state) {
    GameSceneFixture scene("pn_pageturn_bench");
    StagePageTurn* turn = PageTurn();
    if (!turn) {
        state.SkipWithError("the stage screen has no page turn");
        return;
    }
    Frames(scene, 10);
    std::vector<double> turning, plain;
    bool inTurn = false;
    int plainLeft = 0;
    for (auto _ : state) {
        if (!inTurn && plainLeft == 0) {
            state.PauseTiming();
            turn->TurnPage([] {});
            Frames(scene, 3);  // the capture, the cover, the first layout
            inTurn = true;
            state.ResumeTiming();
        }
        const double seconds = SecondsOf([&] { GameFrame(scene); });
        state.SetIterationTime(seconds);
        if (inTurn) {
            turning.push_back(seconds);
            if (!turn->IsTurning()) {
                inTurn = false;
                plainLeft = 60;
            }
        } else {
            plain.push_back(seconds);
            --plainLeft;
        }
    }
    if (plain.empty()) plain.push_back(SecondsOf([&] { GameFrame(scene); }));
    Report(state, "per_bare", turning, plain);
}
BENCHMARK(BM_PageTurnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

// The turn's one snapshot: reading the finished frame back into a picture, as the book
// does at the end of the frame a turn starts in.
void BM_PageTurnSnapshot(benchmark::State& state) {
    GameSceneFixture scene("pn_pageturn_bench");
    Frames(scene, 10);
    std::vector<double> snapshots, plain;
    for (auto _ : state) {
        const double frame = SecondsOf([&] { GameFrame(scene); });
        PictureRef picture;
        const double seconds = SecondsOf([&] { picture = Screen::CaptureFrame(); });
        benchmark::DoNotOptimize(picture);
        state.SetIterationTime(seconds);
        snapshots.push_back(seconds);
        plain.push_back(frame);
    }
    Report(state, "x_stage_frame", snapshots, plain);
}
BENCHMARK(BM_PageTurnSnapshot)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pn
