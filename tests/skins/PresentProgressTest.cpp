// The present progress row: the index and present rules, fitting the row to the remote
// count, the three colours and the "Speed" of each segment, and fresh remote values
// arriving before and after a level is cleared.
#include "SkinsFixture.h"
#include "platform/ui/Animator.h"
#include "services/RemoteConfigDataStoreProbe.h"
#include "skins/PresentProgress.h"

namespace pn::skins_test {
namespace {

// A test calls Start for a row and a remote store, then drives the row through
// SetCurrentPhaseFromLevelBefore and changes the count through remote. The three colours differ so
// that a segment's state can be read from its colour alone.
class ProgressTest : public SkinsTest {
protected:
    static constexpr Color kComplete = Color::FromHex(0x00FF00FF);
    static constexpr Color kCurrent = Color::FromHex(0xFFFF00FF);
    static constexpr Color kNotComplete = Color::FromHex(0x808080FF);

    // A row of SEGMENTS named s0, s1, ... and the remote store serving COUNT.
    PresentProgress& Start(int segments, int count) {
        PresentProgress* made = nullptr;
        Build([&](Engine& e) {
            remote =
                Ref<RemoteConfigDataStore>(e.CreateObject("Remote").AddComponent<RemoteConfigDataStore>());
            GameObject& row = e.CreateObject("Row");
            made = &row.AddComponent<PresentProgress>();
            made->_colorComplete = kComplete;
            made->_colorCurrent = kCurrent;
            made->_colorNotComplete = kNotComplete;
            // The segments share this controller, but each has its own Animator and so its own
            // value of the speed parameter, which is what SpeedOf reads.
            auto controller = std::make_shared<AnimatorController>();
            AnimatorState pulse;
            pulse.name = "Pulse";
            pulse.speedParameter = PresentProgress::kSpeedParameter;
            controller->states.push_back(pulse);
            for (int i = 0; i < segments; ++i) {
                GameObject& segment = e.CreateObject("s" + std::to_string(i), &row);
                segment.AddComponent<Animator>().SetController(controller);
                // The list is filled in the order the children are created, so list order and
                // on-screen order agree at the start. The fitting tests check that they still do
                // afterwards.
                made->_progressParts.emplace_back(segment.AddComponent<Image>());
            }
        });
        // Set directly, with neither event fired: the row meets this count at the next
        // SetCurrentPhaseFromLevelBefore.
        remote.Get()->PenSkinProgressCount.Value = count;
        return *made;
    }
    // Names of the row's segments in list order, and the row's children in on-screen order.
    static std::vector<std::string> Names(const PresentProgress& row) {
        std::vector<std::string> names;
        for (const Ref<Image>& part : row.Parts()) names.push_back(part.Get()->GetGameObject().Name());
        return names;
    }
    static std::vector<std::string> ChildOrder(const PresentProgress& row) {
        std::vector<std::string> names;
        // A removed segment stays among the children until the frame ends, so those waiting to be
        // destroyed are left out.
        for (const GameObject* child : row.GetGameObject().Children())
            if (!child->IsDestroyRequested()) names.push_back(child->Name());
        return names;
    }
    static Color ColorOf(const PresentProgress& row, size_t k) { return row.Parts()[k].Get()->color; }
    static float SpeedOf(const PresentProgress& row, size_t k) {
        return row.Parts()[k].Get()->GetGameObject().GetComponent<Animator>()->GetFloat(
            PresentProgress::kSpeedParameter);
    }
    // The value changes before the event fires, as listeners read the count when they are called.
    // ValuesApplied is not fired here; one test below fires it alone.
    void Fetch(int count) {
        remote.Get()->PenSkinProgressCount.Value = count;
        RemoteConfigDataStoreProbe::Fetched(*remote.Get());
    }

    Ref<RemoteConfigDataStore> remote;
};

TEST_F(ProgressTest, IndexAndPresentFollowTheLevelForEachCount) {
    struct Case {
        int count, level, index;
        bool present;
    };
    // The index is (level - 1) mod count, and the present falls on the last segment, when the
    // level is a multiple of the count. Level 23 of 10 gives 22 mod 10 = 2, no present; level 9 of
    // 3 gives 8 mod 3 = 2, the last, so present. With a count of 1 every level has index 0 and a
    // present.
    for (const Case& c :
         {Case{10, 1, 0, false}, Case{10, 10, 9, true}, Case{10, 11, 0, false}, Case{10, 20, 9, true},
          Case{10, 23, 2, false}, Case{3, 3, 2, true}, Case{3, 4, 0, false}, Case{3, 7, 0, false},
          Case{3, 9, 2, true}, Case{1, 1, 0, true}, Case{1, 5, 0, true}}) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", level " + std::to_string(c.level));
        engine.reset();  // the old engine goes first: it leaves no current engine behind
        engine = std::make_unique<Engine>(WallClock::Virtual({}), 1);
        // Five segments against counts of 10, 3 and 1, so the row has to grow in some cases and
        // shrink in others.
        PresentProgress& row = Start(5, c.count);
        row.SetCurrentPhaseFromLevelBefore(c.level);
        EXPECT_EQ(row.Parts().size(), static_cast<size_t>(c.count));
        EXPECT_EQ(row.CurrentIndex(), c.index);
        EXPECT_EQ(row.IsPresentPhase(c.level), c.present);
    }
}

TEST_F(ProgressTest, GrowingCopiesTheFirstSegmentInFrontOfTheLastTwo) {
    PresentProgress& row = Start(5, 7);
    row.SetCurrentPhaseFromLevelBefore(1);
    // Two are needed to get from 5 to 7. They go in at index 3, in front of s3 and s4, and keep
    // the name of the s0 they copy.
    EXPECT_EQ(Names(row), (std::vector<std::string>{"s0", "s1", "s2", "s0", "s0", "s3", "s4"}));
    // The new objects must also be moved among the children, or the row on screen would differ
    // from the list.
    EXPECT_EQ(ChildOrder(row), Names(row));
    // The copies are segments of their own, not the first one twice.
    EXPECT_NE(row.Parts()[3].Get(), row.Parts()[0].Get());
    EXPECT_NE(row.Parts()[3].Get(), row.Parts()[4].Get());
}

TEST_F(ProgressTest, ShrinkingRemovesFromCountMinusOneAndKeepsThePresent) {
    PresentProgress& row = Start(12, 10);
    row.SetCurrentPhaseFromLevelBefore(1);
    // From 12 to 10, two are taken out at index 9 (count - 1): s9, then s10, which has moved up.
    // The last segment, s11, stays at the end.
    EXPECT_EQ(Names(row),
              (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s11"}));
    Frame();  // the removed segments are destroyed at the end of the frame
    EXPECT_EQ(engine->Find("s9"), nullptr);
    EXPECT_EQ(engine->Find("s10"), nullptr);
    EXPECT_EQ(ChildOrder(row), Names(row));
}

TEST_F(ProgressTest, ColoursAndSpeedMarkTheDoneTheCurrentAndTheComingSegments) {
    PresentProgress& row = Start(10, 10);
    row.SetCurrentPhaseFromLevelBefore(10);
    for (size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(ColorOf(row, k), kComplete) << k;
        // Speed 0 holds the animation of the finished segments still; the current one has 1.
        EXPECT_EQ(SpeedOf(row, k), 0) << k;
    }
    EXPECT_EQ(ColorOf(row, 9), kCurrent);
    EXPECT_EQ(SpeedOf(row, 9), 1);
    EXPECT_TRUE(row.IsPresentPhase(10));

    // Level 11 begins the next round: (11 - 1) mod 10 = 0, so the nine segments done before go
    // back to the colour of the coming ones.
    row.SetCurrentPhaseFromLevelBefore(11);
    EXPECT_EQ(ColorOf(row, 0), kCurrent);
    EXPECT_EQ(SpeedOf(row, 0), 1);
    for (size_t k = 1; k < 10; ++k) EXPECT_EQ(ColorOf(row, k), kNotComplete) << k;

    // Completing recolours the current segment and does not move on: segment 1 stays a coming one
    // until the next level is set.
    row.SetCurrentPhaseComplete();
    EXPECT_TRUE(row.IsCleared());
    EXPECT_EQ(ColorOf(row, 0), kComplete);
    EXPECT_EQ(ColorOf(row, 1), kNotComplete);
}

TEST_F(ProgressTest, FetchKeepingTheCountLeavesTheRowUntouched) {
    PresentProgress& row = Start(10, 10);
    row.SetCurrentPhaseFromLevelBefore(4);
    // Something else tints a segment: an unchanged count must not redraw over it.
    row.Parts()[7].Get()->color = Color::FromHex(0x123456FF);
    const std::vector<std::string> before = Names(row);
    // The event does reach the row, but with an equal count nothing is refitted or recoloured, so
    // the tint set above survives.
    Fetch(10);
    EXPECT_EQ(Names(row), before);
    EXPECT_EQ(ColorOf(row, 7), Color::FromHex(0x123456FF));
    EXPECT_EQ(row.CurrentIndex(), 3);
}

TEST_F(ProgressTest, FetchChangingTheCountMidLevelRedrawsTheSameLevel) {
    PresentProgress& row = Start(10, 10);
    row.SetCurrentPhaseFromLevelBefore(5);
    ASSERT_EQ(row.CurrentIndex(), 4);
    // The event alone refits the row, with no new call to set the level. Level 5 moves from index
    // 4 of 10 to 4 mod 3 = 1, the second segment of a row of three.
    Fetch(3);
    EXPECT_EQ(row.Parts().size(), 3u);
    EXPECT_EQ(row.CurrentLevel(), 5);
    EXPECT_EQ(row.CurrentIndex(), 1);  // (5 - 3 - 1) mod 3
    EXPECT_FALSE(row.IsCleared());
    EXPECT_EQ(ColorOf(row, 0), kComplete);
    EXPECT_EQ(ColorOf(row, 1), kCurrent);
    EXPECT_EQ(ColorOf(row, 2), kNotComplete);
}

// Cached values are applied offline with no fetch to follow; the level on screen must be
// judged against the applied count.
TEST_F(ProgressTest, ValuesAppliedWithoutAFetchRefitTheRowOfTheLevelOnScreen) {
    PresentProgress& row = Start(10, 10);
    row.SetCurrentPhaseFromLevelBefore(3);
    // Level 3 has index 2 under both counts. Of ten segments that is an ordinary one, of three it
    // is the last, so just the count decides about the present.
    ASSERT_FALSE(row.IsPresentPhase(3));
    remote.Get()->PenSkinProgressCount.Value = 3;
    RemoteConfigDataStoreProbe::ValuesApplied(*remote.Get());
    EXPECT_EQ(row.Parts().size(), 3u);
    EXPECT_EQ(row.CurrentLevel(), 3);
    EXPECT_EQ(row.CurrentIndex(), 2);
    EXPECT_TRUE(row.IsPresentPhase(3));
    EXPECT_EQ(ColorOf(row, 2), kCurrent);
}

TEST_F(ProgressTest, FetchAfterTheStageIsClearedRedrawsItAsComplete) {
    PresentProgress& row = Start(10, 10);
    row.SetCurrentPhaseFromLevelBefore(2);
    row.SetCurrentPhaseComplete();
    // The redraw has to remember that level 2 was cleared; starting afresh from the level would
    // show segment 1 as current again.
    Fetch(5);
    EXPECT_EQ(row.Parts().size(), 5u);
    EXPECT_TRUE(row.IsCleared());
    EXPECT_EQ(ColorOf(row, 1), kComplete);
    // Being cleared changes the colour but not the speed: the segment of the level on screen keeps
    // 1.
    EXPECT_EQ(SpeedOf(row, 1), 1);
}

TEST_F(ProgressTest, ACountOutsideOneToThirtyKeepsTheLastGoodCountWithAWarning) {
    PresentProgress& row = Start(5, 4);
    row.SetCurrentPhaseFromLevelBefore(2);
    ASSERT_EQ(row.FirstPartCount(), 4);
    // Both sides of the range: 31 is the first value too large, and INT_MAX would ask for over two
    // billion segments if it were used.
    for (int bad : {0, -3, 31, INT_MAX}) {
        SCOPED_TRACE(bad);
        remote.Get()->PenSkinProgressCount.Value = bad;
        row.SetCurrentPhaseFromLevelBefore(6);
        EXPECT_EQ(row.FirstPartCount(), 4);
        EXPECT_EQ(row.Parts().size(), 4u);
        // Judged with the kept count of 4: level 6 gives 5 mod 4 = 1, and level 8 is a multiple of
        // 4, so it has the present.
        EXPECT_EQ(row.CurrentIndex(), 1);
        EXPECT_TRUE(row.IsPresentPhase(8));
        // The same bad count arriving through the event must be refused too, not just when a level
        // is set.
        Fetch(bad);
        EXPECT_EQ(row.Parts().size(), 4u);
    }
    EXPECT_TRUE(log.Contains("PresentProgress: PenSkinProgressCount 0 is outside 1..30; keeping 4 segments"));
    EXPECT_TRUE(log.Contains(
        "PresentProgress: PenSkinProgressCount 2147483647 is outside 1..30; keeping 4 segments"));
}

}  // namespace
}  // namespace pn::skins_test
