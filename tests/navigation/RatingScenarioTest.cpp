// The rating dialog in the real game: it asks when Next shows at the fourth cleared level,
// blocks the screen until answered, and a rating is never asked for again.
#include <gtest/gtest.h>

#include "drawing/stage/StageRun.h"

namespace pn::stage_test {
namespace {

const char* kSolve = "answer\nwait 1.2\n";
const char* kNext = "tap NextButton\nwait 2.2\n";

TEST_F(StageScenario, FourthClearedLevelAsksForStarsAndFiveOpenTheStorePage) {
    std::string script;
    for (int level = 1; level <= 3; ++level) script += std::string(kSolve) + "state\n" + kNext;
    script += std::string(kSolve) + "state\n";
    // The dialog lies over Next: a tap there does nothing while it shows.
    script += std::string(kNext) + "state\n";
    script += "tap RatingStar5\ntap RatingSubmitButton\nstate\n" + std::string(kNext) + "state\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 7u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run.states[i]["ratingShown"], false) << i;
    EXPECT_EQ(run.states[3]["ratingShown"], true);
    EXPECT_EQ(run.states[4]["ratingShown"], true);
    EXPECT_EQ(run.states[4]["level"], 4) << "Next under the dialog was not pressed";
    EXPECT_EQ(run.states[5]["ratingShown"], false);
    EXPECT_EQ(run.states[5]["rating"], 5);
    ASSERT_EQ(run.states[5]["openedUrls"].size(), 1u);
    EXPECT_EQ(run.states[5]["openedUrls"][0].get<std::string>().rfind("https://", 0), 0u);
    EXPECT_EQ(run.states[6]["level"], 5);
    EXPECT_EQ(StoredInt(Stored(), "ALREADY_RATED"), 1);
}

TEST_F(StageScenario, NotNowStoresNothingAndOpensNothing) {
    std::string script;
    for (int level = 1; level <= 3; ++level) script += std::string(kSolve) + kNext;
    script += std::string(kSolve) + "tap RatingStar2\ntap RatingNotNowButton\n" + kNext + "state\n";
    const StageRun run = Play(script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.states.back()["ratingShown"], false);
    EXPECT_EQ(run.states.back()["level"], 5);
    EXPECT_TRUE(run.states.back()["openedUrls"].empty());
    EXPECT_FALSE(Stored().contains("ALREADY_RATED"));
}

}  // namespace
}  // namespace pn::stage_test
