// Peak memory over a long session: the game scene played level after level as a player
// would (solve, Next, the coin flight, the next level), either with every frame drawn or, as
// headless runs do, drawing only what someone reads. The counters are the peak resident
// memory (VmHWM) after 5 and after 100 levels, in MB, and their ratio, per_5_levels, which
// stays flat when nothing grows with play. Each case runs in a child process of its own,
// so its peak is its own and repetitions are independent.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>

#include "GameSceneBench.h"

namespace pn {
namespace {

using namespace bench;

// The process's peak resident memory in MB, or -1 where the kernel does not say.
double PeakResidentMb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return -1;
}

constexpr int kFewLevels = 5;
constexpr int kManyLevels = 100;

// In the child: plays the levels and writes the two peaks to FD; -1 for a level that could
// not be played.
void PlayAndReport(bool drawEveryFrame, int fd) {
    std::array<double, 2> peaks{-1, -1};
    {
        GameSceneFixture scene("pn_memory_bench");
        scene.drawEveryFrame = drawEveryFrame;
        for (int level = 1; level <= kManyLevels; ++level) {
            if (!SolveAndTapNext(scene)) break;
            Frames(scene, 150);
            if (level == kFewLevels) peaks[0] = PeakResidentMb();
            if (level == kManyLevels) peaks[1] = PeakResidentMb();
        }
    }
    const ssize_t written = write(fd, peaks.data(), sizeof peaks);
    _exit(written == static_cast<ssize_t>(sizeof peaks) ? 0 : 1);
}

void BM_PeakMemoryOverLevels(benchmark::State& state) {
    const bool drawEveryFrame = state.range(0) != 0;
    std::array<double, 2> peaks{-1, -1};
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe for the child's figures");
            return;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            PlayAndReport(drawEveryFrame, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        const ssize_t got = child > 0 ? read(pipeEnds[0], peaks.data(), sizeof peaks) : -1;
        close(pipeEnds[0]);
        int status = 0;
        if (child > 0) waitpid(child, &status, 0);
        if (got != static_cast<ssize_t>(sizeof peaks) || peaks[0] <= 0 || peaks[1] <= 0) {
            state.SkipWithError("the levels could not be played to the end");
            return;
        }
    }
    state.counters["peak_mb_5_levels"] = peaks[0];
    state.counters["peak_mb_100_levels"] = peaks[1];
    state.counters["per_5_levels"] = peaks[1] / peaks[0];
}
BENCHMARK(BM_PeakMemoryOverLevels)->ArgName("drawn")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pn
