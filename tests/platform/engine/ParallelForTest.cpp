// Every piece of work runs exactly once, on as many threads as asked, and a failing piece
// reaches the caller.
#include "platform/engine/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace pn {
namespace {

TEST(ParallelFor, RunsEveryIndexOnceOnTheThreadsAsked) {
    for (const int threads : {1, 3, 8}) {
        std::vector<std::atomic<int>> runs(200);
        std::mutex mutex;
        std::set<std::thread::id> seen;
        ParallelFor(
            runs.size(),
            [&](size_t i) {
                ++runs[i];
                std::lock_guard lock(mutex);
                seen.insert(std::this_thread::get_id());
            },
            threads);
        for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i], 1) << i;
        EXPECT_LE(seen.size(), static_cast<size_t>(threads));
    }
    ParallelFor(
        0, [](size_t) { FAIL() << "nothing to run"; }, 4);
    EXPECT_GE(UsableCoreCount(), 1);
}

// A library's per-thread state is released on each thread this started, after its last
// piece, and never on the caller's thread, which goes on using the library.
TEST(ParallelFor, TheThreadEndStepRunsOnEveryStartedThreadOnly) {
    std::mutex mutex;
    std::set<std::thread::id> worked, ended;
    ParallelFor(
        64,
        [&](size_t) {
            std::lock_guard lock(mutex);
            worked.insert(std::this_thread::get_id());
            EXPECT_FALSE(ended.count(std::this_thread::get_id())) << "a piece ran after its thread ended";
        },
        4,
        [&] {
            std::lock_guard lock(mutex);
            EXPECT_TRUE(ended.insert(std::this_thread::get_id()).second) << "ended twice";
        });
    EXPECT_EQ(ended.size(), 3u);
    EXPECT_FALSE(ended.count(std::this_thread::get_id()));
}

TEST(ParallelFor, AFailingPieceReachesTheCaller) {
    for (const int threads : {1, 4}) {
        std::atomic<int> finished{0};
        EXPECT_THROW(ParallelFor(
                         50,
                         [&](size_t i) {
                             if (i == 3) throw std::runtime_error("piece 3");
                             ++finished;
                         },
                         threads),
                     std::runtime_error);
        // On one thread the pieces run in order, and none starts after the failure.
        if (threads == 1) {
            EXPECT_EQ(finished, 3);
        }
    }
}

}  // namespace
}  // namespace pn
