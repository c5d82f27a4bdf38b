// The shipped pack played from a fresh start through level 100, each level solved with its
// answer line and left with Next: every level shows the stage the default remote order
// names, and the stored progress ends at level 100.
#include <gtest/gtest.h>

#include "StageRun.h"
#include "services/RemoteConfigDataStore.h"

namespace pn::stage_test {
namespace {

TEST_F(StageScenario, FirstHundredLevelsPlayTheDefaultOrderAndClearLevelHundred) {
    constexpr int kLevels = 100;
    std::string script = "wait 0.5\n";
    for (int level = 1; level <= kLevels; ++level) script += std::string("state\n") + kSolveAndNext;
    script += "state\nquit\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), static_cast<size_t>(kLevels + 1)) << run.err;

    const std::vector<int> order = pn::RemoteConfigDataStore::DefaultStageIdList();
    for (int level = 1; level <= kLevels; ++level) {
        const auto& state = run.states[level - 1];
        EXPECT_EQ(state["level"], level);
        EXPECT_EQ(state["stageId"], order[level - 1]) << "level " << level;
    }
    EXPECT_EQ(run.states.back()["level"], kLevels + 1);
    EXPECT_EQ(StoredInt(Stored(), "ClearedLevel"), kLevels);
}

}  // namespace
}  // namespace pn::stage_test
