// The recycling grid on a real scroll view: a view 400 high, three cells of 100 x 100 to
// a row (row height 100), items numbered through OnCreatedNewItem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/GridItem.h"
#include "navigation/InfiniteVerticalGridScroll.h"
#include "platform/log/Log.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiTestScene.h"

namespace pn {
namespace {

// Opens the steps a test drives by hand and counts begun drags.
class TestGrid final : public InfiniteVerticalGridScroll {
public:
    using InfiniteScroll::MoveContent;
    using InfiniteVerticalGridScroll::NewItemAtStart;
    int begunDrags = 0;
    void OnBeginDrag(PointerEventData& event) override {
        ++begunDrags;
        InfiniteVerticalGridScroll::OnBeginDrag(event);
    }
};

class InfiniteGridScrollTest : public ::testing::Test {
protected:
    test::UiTestScene scene;
    TestGrid* grid = nullptr;
    GameObject* content = nullptr;
    std::vector<int> created;  // list indexes in order of creation

    static constexpr Vec2 kViewTop{500, 1500};

    void SetUp() override {
        GameObject& view = scene.Widget("view", {0, 0}, {300, 400}).GetGameObject();
        view.Transform().pivot = {0.5f, 1};
        view.Transform().SetWorldPosition(kViewTop);
        grid = &view.AddComponent<TestGrid>();
        content = &scene.engine.CreateObject("content", &view);
        content->Transform().Place({0.5f, 1}, {}, {300, 0}, {0.5f, 1});
        content->AddComponent<GridLayoutGroup>().cellSize = {100, 100};
        content->AddComponent<ContentSizeFitter>();
        grid->content = *content;
        GameObject& cell = scene.engine.CreateObject("item", content);
        cell.AddComponent<Image>();
        cell.AddComponent<GridItem>();
        grid->OnCreatedNewItem().Subscribe([this](int index, GameObject* item) {
            created.push_back(index);
            item->tag = std::to_string(index);
        });
        scene.events.dragThreshold = 0;
    }

    void Init(int maxCount) {
        grid->MaxCount = maxCount;
        grid->Init();
        scene.Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame();
    }
    // The live items' list indexes in child order.
    std::vector<int> Alive() const {
        std::vector<int> indexes;
        for (const GameObject* item : grid->CurrentItems()) indexes.push_back(std::stoi(item->tag));
        return indexes;
    }
    float ContentY() const { return content->Transform().anchoredPosition.y; }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> r;
        for (int i = from; i < to; ++i) r.push_back(i);
        return r;
    }
};

struct FillCase {
    int maxCount;
    // Rows until their heights reach the view, and the row the first frame adds before the
    // content's height has caught up with them; bounded by the list.
    int alive;
};

class InfiniteGridFillTest : public InfiniteGridScrollTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(InfiniteGridFillTest, FillsTheViewAndStopsAtMaxCount) {
    Init(GetParam().maxCount);
    EXPECT_TRUE(grid->IsInitialised());
    Frames(30);
    EXPECT_EQ(Alive(), Range(0, GetParam().alive));
    EXPECT_EQ(grid->endViewIndex, GetParam().alive);
}

// An empty list, a partial last row, and a long list.
INSTANTIATE_TEST_SUITE_P(MaxCounts, InfiniteGridFillTest,
                         ::testing::Values(FillCase{0, 0}, FillCase{7, 7}, FillCase{100, 15}));

TEST_F(InfiniteGridScrollTest, ARowHeightOfZeroStopsRecyclingWithAnErrorLine) {
    LogCapture log;
    content->GetComponent<GridLayoutGroup>()->cellSize = {100, 0};
    Init(100);
    Frames(10);
    EXPECT_TRUE(log.Contains("InfiniteScroll: the row height is not above 0, so the view cannot be filled"));
    EXPECT_EQ(Alive(), Range(0, 3)) << "rows kept coming, one a frame";
}

TEST_F(InfiniteGridScrollTest, AtTheTopAddingAtTheStartCreatesNothingAndLeavesTheContent) {
    Init(100);
    EXPECT_EQ(grid->NewItemAtStart(), nullptr);
    EXPECT_EQ(grid->startViewIndex, 0);
    EXPECT_EQ(ContentY(), 0);
    EXPECT_EQ(Alive(), Range(0, 15));
}

TEST_F(InfiniteGridScrollTest, RowsScrolledFarAboveAreRemovedAndComeBackInOrder) {
    Init(100);
    // Scroll down until two rows have left far above; each removed row moved the content
    // down by its height.
    for (int frame = 0; frame < 600 && grid->startViewIndex < 6; ++frame) {
        grid->ShiftContent({0, 10});
        scene.Frame();
    }
    ASSERT_EQ(grid->startViewIndex, 6);
    EXPECT_EQ(Alive(), Range(6, grid->endViewIndex));
    const float before = ContentY();

    created.clear();
    grid->NewItemAtStart();
    EXPECT_EQ(created, (std::vector<int>{5, 4, 3}));
    const std::vector<int> alive = Alive();
    EXPECT_EQ(std::vector<int>(alive.begin(), alive.begin() + 3), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(grid->startViewIndex, 3);
    EXPECT_FLOAT_EQ(ContentY(), before + 100);
    Frames(1);
    EXPECT_EQ(Alive(), Range(grid->startViewIndex, grid->endViewIndex));
}

TEST_F(InfiniteGridScrollTest, LoweringMaxCountKeepsTheAliveAndRaisingItAddsRowsAgain) {
    Init(100);
    grid->MaxCount = 5;
    grid->ShiftContent({0, 150});  // the far end comes inside the view
    Frames(5);
    EXPECT_EQ(Alive(), Range(0, 15));
    grid->MaxCount = 100;
    Frames(1);
    EXPECT_EQ(Alive(), Range(0, 18));
}

TEST_F(InfiniteGridScrollTest, ADragIsRestartedOnlyWhenTheContentWasShifted) {
    Init(100);
    grid->ShiftContent({0, 300});
    Frames(120);  // rows added below, so the drags below stay clear of the ends
    const float start = ContentY();
    scene.Down(kViewTop + Vec2{0, -200});
    scene.Move(kViewTop + Vec2{0, -190});  // begins the drag
    scene.Move(kViewTop + Vec2{0, -150});
    EXPECT_EQ(grid->begunDrags, 1);
    EXPECT_FLOAT_EQ(ContentY(), start + 40);

    grid->MoveContent({0, -100});  // as a row removed above does
    scene.Move(kViewTop + Vec2{0, -140});
    EXPECT_EQ(grid->begunDrags, 2);
    EXPECT_FLOAT_EQ(ContentY(), start - 60) << "the drag kept its old origin and undid the shift";
    scene.Move(kViewTop + Vec2{0, -120});
    EXPECT_EQ(grid->begunDrags, 2);
    EXPECT_FLOAT_EQ(ContentY(), start - 40);
    scene.Up(kViewTop + Vec2{0, -120});
}

TEST_F(InfiniteGridScrollTest, AfterALongFlingOnlyTheRowsNearTheViewAreAlive) {
    Init(100000);
    size_t mostAlive = 0;
    // Repeated fast upward drags, each released to glide.
    for (int fling = 0; fling < 20; ++fling) {
        scene.Down(kViewTop + Vec2{0, -390});
        for (int step = 1; step <= 6; ++step) {
            scene.Move(kViewTop + Vec2{0, -390 + 60.0f * static_cast<float>(step)});
            scene.Frame();
        }
        scene.Up(kViewTop + Vec2{0, -30});
        for (int i = 0; i < 40; ++i) {
            scene.Frame();
            mostAlive = std::max(mostAlive, grid->CurrentItems().size());
        }
    }
    Frames(300);
    EXPECT_GT(grid->startViewIndex, 300);
    // About a view above, the view itself and a row below: (4 + 4 + 1) rows and the rows
    // in flight, far from the thousands passed.
    EXPECT_LE(mostAlive, 3u * 12);
    EXPECT_LE(grid->CurrentItems().size(), 3u * 10);
    EXPECT_EQ(Alive(), Range(grid->startViewIndex, grid->endViewIndex));
    EXPECT_EQ(grid->startViewIndex % 3, 0);
    // The view is covered: the content reaches past both of its edges.
    EXPECT_GE(ContentY(), 0);
    EXPECT_GE(content->Transform().Size().y - ContentY(), 400);
}

// A press on a card that turns into a drag of the list ends the card's pressed look, by mouse
// and by touch: while the list is dragged the card looks as it does untouched (not even
// highlighted under the mouse that carries it along), and after the release it is not pressed
// and back to its full size (the mouse left over it may highlight it as any hover does).
TEST_F(InfiniteGridScrollTest, ACardADragStartedOnDoesNotStayPressed) {
    Init(100);
    grid->ShiftContent({0, 300});
    Frames(120);
    scene.events.dragThreshold = 10;
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        const Vec2 at = kViewTop + Vec2{-100, -150};  // the middle of a card in the left column
        const auto hits = scene.events.RaycastAll(at);
        ASSERT_FALSE(hits.empty());
        GridItem* card = hits.front().gameObject->GetComponent<GridItem>();
        ASSERT_NE(card, nullptr);
        auto pointer = [&](PointerPhase phase, Vec2 to) {
            scene.Pointer(phase, to, touch ? 3 : kMousePointerId, touch);
        };
        auto looksNormal = [&] {
            const Graphic* face = card->targetGraphic.Get();
            return !card->IsPressed() && face && face->stateTint == card->normalColor &&
                   card->GetGameObject().Transform().feedbackScale == 1.0f;
        };
        pointer(PointerPhase::Down, at);
        Frames(20);
        EXPECT_TRUE(card->IsPressed()) << "a press shows until it is known to be a drag";
        for (int step = 1; step <= 4; ++step) {
            pointer(PointerPhase::Move, at + Vec2{0, 12.0f * static_cast<float>(step)});
            scene.Frame();
        }
        Frames(20);
        EXPECT_TRUE(looksNormal()) << "while the list is dragged";
        pointer(PointerPhase::Up, at + Vec2{0, 48});
        Frames(60);
        EXPECT_FALSE(card->IsPressed());
        EXPECT_NE(card->targetGraphic->stateTint, card->pressedColor) << "after the drag";
        EXPECT_EQ(card->GetGameObject().Transform().feedbackScale, 1.0f);
    }
}

}  // namespace
}  // namespace pn
