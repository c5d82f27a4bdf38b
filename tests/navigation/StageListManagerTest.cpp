// The stage list's component in an engine of its own, beside the real remote-config store:
// when its length follows the stage order, and what a chosen stage announces and when.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/StoredCounters.h"
#include "navigation/StageListManager.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "services/ServiceRun.h"
#include "support/Tap.h"
#include "support/TempDir.h"

namespace pn {
namespace {

// Each test calls Start, which writes a remote config file, runs the services on it and builds a
// small grid with one card as its item, then hands grid and background to the list component. The
// tests step the frames themselves, because the list takes its length from the stage order a frame
// late. They then open the list, tap items found by title and watch what is announced. Progress
// comes from the stored cleared level, which is read again at each opening.
class StageListManagerTest : public ::testing::Test {
protected:
    testing::TempDir temp;
    // Declared after temp so that it is destroyed first, while the directory it works in still
    // exists. The raw pointers below point into its engine and are valid only as long as it lives.
    std::unique_ptr<testing::ServiceRun> run;
    StageListManager* list = nullptr;
    InfiniteVerticalGridScroll* grid = nullptr;
    GameObject* background = nullptr;

    // A run whose remote stage order, once fetched, holds COUNT ids.
    void Start(int fetchedCount) {
        std::string ids;
        for (int id = 1; id <= fetchedCount; ++id) ids += (ids.empty() ? "" : ",") + std::to_string(id);
        // The stream is a temporary, so the file is closed at the end of this statement, before
        // the run is given its address. A count of 3 writes the ids as "1,2,3".
        std::ofstream(temp.Path() / "remote.json") << R"({"StageIdList": ")" + ids + R"("})";
        run = std::make_unique<testing::ServiceRun>(temp.Path(),
                                                    "file://" + (temp.Path() / "remote.json").string());
        run->AddStore();
        Engine& engine = run->engine;

        background = &engine.CreateObject("background");
        GameObject& view = engine.CreateObject("view");
        view.Transform().Place({0.5f, 0.5f}, {}, {300, 400}, {0.5f, 1});
        grid = &view.AddComponent<InfiniteVerticalGridScroll>();
        GameObject& content = engine.CreateObject("content", &view);
        content.Transform().Place({0.5f, 1}, {}, {300, 0}, {0.5f, 1});
        content.AddComponent<GridLayoutGroup>().cellSize = {100, 100};
        content.AddComponent<ContentSizeFitter>();
        grid->content = content;
        GameObject& card = engine.CreateObject("card", &content);
        card.AddComponent<Image>();
        GridItem& item = card.AddComponent<GridItem>();
        item._title = engine.CreateObject("title", &card).AddComponent<Text>();
        item._check = engine.CreateObject("check", &card);
        item._lock = engine.CreateObject("lock", &card);
        item._next = engine.CreateObject("next", &card);
        // Comes after the card and its parts are wired, as the card is the content's only child
        // and serves as the pattern for the items.
        grid->Init();

        list = &engine.CreateObject("list").AddComponent<StageListManager>();
        list->_stageList = grid;
        list->_stageBg = *background;
    }
    GridItem* Item(const std::string& title) const {
        // Only items the grid holds at the moment are searched, so a day scrolled far away gives
        // null just like one that does not exist.
        for (GameObject* object : grid->CurrentItems())
            if (GridItem* item = object->GetComponent<GridItem>(); item && item->Title() == title)
                return item;
        return nullptr;
    }
};

TEST_F(StageListManagerTest, TheLengthFollowsTheStageOrderOneFrameAfterStartAndAfterAFetch) {
    Start(50);
    run->engine.Step(1.0 / 60);  // start-up
    EXPECT_EQ(grid->MaxCount, 100);
    run->engine.Step(1.0 / 60);
    EXPECT_EQ(grid->MaxCount, 200);  // the built-in stage order

    // Stays -1 until the fetch is announced, which ends the loop below. The loop gives up after
    // 600 frames, ten seconds of game time.
    int maxCountAtFetch = -1;
    RemoteConfigDataStore::Instance()->OnFetched().Subscribe([&] { maxCountAtFetch = grid->MaxCount; });
    for (int frame = 0; frame < 600 && maxCountAtFetch < 0; ++frame) run->Run(1.0 / 60);
    ASSERT_EQ(maxCountAtFetch, 200) << "no fetch, or the length changed in the fetch's own frame";
    run->engine.Step(1.0 / 60);
    EXPECT_EQ(grid->MaxCount, 50);
}

TEST_F(StageListManagerTest, AChosenStageIsAnnouncedAfterTheListIsHidden) {
    Start(50);
    ClearedStageLevel::SetValue(4);
    run->Run(2.0 / 60);
    list->SetActive(true);
    ASSERT_TRUE(list->IsShown());
    std::vector<int> announced;
    bool hiddenWhenAnnounced = false;
    list->OnClickOne().Subscribe([&](const int& index) {
        announced.push_back(index);
        // Taken inside the callback, because after the tap the list would be hidden whichever of
        // the two came first.
        hiddenWhenAnnounced = !list->IsShown() && !background->ActiveSelf();
    });
    GridItem* day3 = Item("Day 3");
    ASSERT_NE(day3, nullptr);
    EXPECT_TRUE(day3->IsChecked());
    testing::Tap(*day3);
    // Stages are announced by index from zero, so Day 3 gives 2. The vector also shows that one
    // tap announces once.
    EXPECT_EQ(announced, std::vector<int>{2});
    EXPECT_TRUE(hiddenWhenAnnounced);

    // Clearing a stage unlocks the next one at the following opening.
    ASSERT_TRUE(Item("Day 6")->IsLocked());
    ClearedStageLevel::SetValue(5);
    list->SetActive(true);
    EXPECT_FALSE(Item("Day 6")->IsLocked());
    EXPECT_TRUE(Item("Day 6")->IsNext());
    EXPECT_TRUE(Item("Day 7")->IsLocked());
}

TEST_F(StageListManagerTest, AStoredClearedLevelBelowZeroLeavesDayOneOpen) {
    Start(50);
    // Must act like 0. Taken as it is, -3 would put the next stage at -2 and leave every day
    // locked.
    ClearedStageLevel::SetValue(-3);
    run->Run(2.0 / 60);
    list->SetActive(true);
    ASSERT_NE(Item("Day 1"), nullptr);
    EXPECT_FALSE(Item("Day 1")->IsLocked());
    EXPECT_TRUE(Item("Day 1")->IsNext());
    EXPECT_FALSE(Item("Day 1")->IsChecked());
    EXPECT_TRUE(Item("Day 2")->IsLocked());
}

}  // namespace
}  // namespace pn
