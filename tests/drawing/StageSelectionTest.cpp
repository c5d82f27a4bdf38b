// Which stage a level plays, and the level label.
#include <gtest/gtest.h>

#include "drawing/StageJudgement.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

// Checks how a level number becomes a stage id and how the level label reads. A level is a
// one-based position in the id list that wraps at both ends, with the catalog deciding whether the
// id found there can be used and supplying a stage when it cannot. The catalogs built here hold
// models with only their Id set.
StageCatalog CatalogOf(std::initializer_list<int32_t> ids) {
    std::vector<ImageSetModel> models;
    for (int32_t id : ids) {
        ImageSetModel model;
        model.Id = id;
        models.push_back(model);
    }
    return StageCatalog(std::move(models));
}

TEST(StageSelection, WorkedExample) {
    const QuietLog quiet;
    // Level 2 lands on 9, which the catalog lacks, and gets 5 instead; level 4 wraps to the first
    // entry.
    const std::vector<int32_t> ids{5, 9, 2};
    const StageCatalog stages = CatalogOf({2, 5});
    const struct {
        int level;
        int32_t expected;
    } table[] = {{1, 5}, {2, 5}, {3, 2}, {4, 5}};
    for (const auto& row : table)
        EXPECT_EQ(GetStageIdFromLevel(row.level, ids, stages), row.expected) << row.level;
}

TEST(StageSelection, WrapsAroundTheListAndLogsItsLength) {
    const QuietLog quiet;
    LogCapture log;
    const std::vector<int32_t> ids{3, 1, 2};
    const StageCatalog stages = CatalogOf({1, 2, 3});
    EXPECT_EQ(GetStageIdFromLevel(1, ids, stages), 3);
    EXPECT_EQ(GetStageIdFromLevel(4, ids, stages), 3);
    // Index 301 modulo 3 is 1, the second entry.
    EXPECT_EQ(GetStageIdFromLevel(302, ids, stages), 1);
    EXPECT_EQ(log.Count("idList: 3"), 3u);
}

TEST(StageSelection, UnusableInputsStillGiveAStage) {
    const QuietLog quiet;
    const StageCatalog stages = CatalogOf({7, 8});
    EXPECT_EQ(GetStageIdFromLevel(3, {}, stages), 7);      // empty list: catalog order
    EXPECT_EQ(GetStageIdFromLevel(0, {7, 8}, stages), 8);  // below level 1 wraps backwards
    // Index -2 wraps to 0 over two stages.
    EXPECT_EQ(GetStageIdFromLevel(-1, {}, stages), 7);
    // With an empty catalog the list's own entry is returned unchanged; when both are empty the
    // result is 0.
    EXPECT_EQ(GetStageIdFromLevel(2, {4, 5}, StageCatalog()), 5);
    EXPECT_EQ(GetStageIdFromLevel(2, {}, StageCatalog()), 0);
}

TEST(StageSelection, LevelLabelHasNoSeparator) {
    EXPECT_EQ(DayText(1), "Level1");
    EXPECT_EQ(DayText(125), "Level125");
}

}  // namespace
}  // namespace pn
