// The shipped pack played from a fresh start through every level of the default remote
// order (two hundred), each level solved with its answer line and left with Next: every
// level shows the stage the order names, none loops back to an earlier stage's picture,
// and the stored progress ends at the last level.
#include <gtest/gtest.h>

#include <set>

#include "StageRun.h"
#include "services/RemoteConfigDataStore.h"

namespace pn::stage_test {
namespace {

TEST_F(StageScenario, EveryLevelOfTheDefaultOrderPlaysItsOwnStageThroughLevelTwoHundred) {
    const std::vector<int> order = pn::RemoteConfigDataStore::DefaultStageIdList();
    const int levels = static_cast<int>(order.size());
    ASSERT_GE(levels, 200);
    std::string script = "wait 0.5\n";
    for (int level = 1; level <= levels; ++level) script += std::string("state\n") + kSolveAndNext;
    script += "state\nquit\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), static_cast<size_t>(levels + 1)) << run.err;

    std::set<int> shown;
    for (int level = 1; level <= levels; ++level) {
        const auto& state = run.states[level - 1];
        EXPECT_EQ(state["level"], level);
        EXPECT_EQ(state["stageId"], order[level - 1]) << "level " << level;
        shown.insert(state["stageId"].get<int>());
    }
    // The order repeats two stages among its first hundred levels (6 and 40); past them
    // every level is a stage of its own.
    EXPECT_EQ(shown.size(), static_cast<size_t>(levels - 2));
    EXPECT_EQ(run.states.back()["level"], levels + 1);
    EXPECT_EQ(StoredInt(Stored(), "ClearedLevel"), levels);
}

}  // namespace
}  // namespace pn::stage_test
