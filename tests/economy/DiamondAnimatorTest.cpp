// The coin fly animation: timeline, balance steps, copies, haptic taps and OnAnimEnd.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "economy/DiamondAnimator.h"
#include "economy/RecordingStore.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/SettingsKeys.h"
#include "foundation/TapticActiveManager.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

namespace pn {
namespace {

// Steps an engine by hand through the coin flight and checks when each coin is paid, what is
// stored and when the end is signalled. The fixture builds a small scene with a wallet, a start
// icon, a target icon and the animator; Load sets the balance and PlayAndRecord plays once while
// listening to the wallet and to OnAnimEnd. The balance, the store writes and the haptic count are
// then compared with the expected ten landings. The tests at the end need no scene: they call
// DiamondStepValue, which gives the balance after a given landing.
constexpr std::string_view kKey = SettingsKeys::TOTAL_COIN;
constexpr double kFrame = 1.0 / 64;  // exact in binary, so frame times add up without drift
constexpr Vec2 kStart{300, 400};
constexpr Vec2 kTarget{900, 1800};

// One balance change together with what held at that instant. The store and the end flag are read
// inside the callback because values read after the run could not show the order of events.
struct Landing {
    double elapsed;  // since the play started
    int balance;
    int stored;  // "TotalCoin" in the store when the balance changed
    bool endEmitted;
};

class DiamondAnimatorTest : public ::testing::Test {
protected:
    DiamondAnimatorTest() {
        // The impact count is shared by the whole process, so without this reset taps from an
        // earlier test would be added to the ten expected here.
        Haptics::ResetCount();
        engine.RegisterScene("Award", [](Engine& e) {
            e.CreateObject("Haptics").AddComponent<TapticActiveManager>();
            e.CreateObject("Wallet").AddComponent<TotalCoinObserver>();
            GameObject& canvas = e.CreateObject("Canvas");
            canvas.Transform().Stretch();
            GameObject& from = e.CreateObject("DiamondIcon", &canvas);
            from.Transform().Place({0, 0}, kStart, {64, 64});
            from.AddComponent<Image>();
            GameObject& target = e.CreateObject("CoinIcon", &canvas);
            target.Transform().Place({0, 0}, kTarget, {80, 80});
            GameObject& animator = e.CreateObject("DiamondAnimator", &canvas);
            auto& diamonds = animator.AddComponent<DiamondAnimator>();
            diamonds.From = Ref<GameObject>(from);
            diamonds.Target = Ref<GameObject>(target);
        });
    }

    // The balance must be stored before the scene loads, so that the wallet starts from it. The
    // single step runs the start-up, and clearing the recorded writes afterwards leaves only those
    // made by the play under test.
    void Load(int storedBalance) {
        store->SetInt(kKey, storedBalance);
        engine.LoadSceneNow("Award");
        engine.Step(kFrame);
        store->intWrites.clear();
        anim = engine.Find("DiamondAnimator")->GetComponent<DiamondAnimator>();
    }

    // Plays once and runs until two seconds have passed, recording every balance change.
    std::vector<Landing> PlayAndRecord(int prevCount, int nextCount) {
        std::vector<Landing> landings;
        bool ended = false;
        int ends = 0;
        TotalCoinObserver& wallet = *TotalCoinObserver::Singleton.Get();
        // The first call brings the balance current at the time of subscribing, which is not a
        // landing, so it is dropped.
        bool first = true;
        const double startTime = engine.Time().time;
        Subscription balance = wallet.Coin.Subscribe([&](const int32_t& value) {
            if (first) {
                first = false;
                return;
            }
            landings.push_back({engine.Time().time - startTime, value, store->GetInt(kKey, -1), ended});
        });
        Subscription end = anim->OnAnimEnd().Subscribe([&](const Unit&) {
            ended = true;
            ++ends;
        });
        anim->PlayAnimation(prevCount, nextCount);
        // 128 frames of 1/64 s are 2 s, well past the last landing at 1.51 s.
        for (int i = 0; i < 128; ++i) engine.Step(kFrame);
        // Both callbacks hold references to local variables of this method, so they must be
        // detached before it returns; a later play would otherwise write into dead locals.
        balance.Dispose();
        end.Dispose();
        // Holds the count of the latest play only, which is why a test that plays twice still
        // expects 1.
        endCount = ends;
        return landings;
    }

    // Finds the flying copies by name among the canvas children and leaves out the original icon,
    // so it relies on copies keeping the name "DiamondIcon". The result follows child order, which
    // lets a test compare two lists to prove that the same objects were reused.
    std::vector<GameObject*> Siblings() const {
        std::vector<GameObject*> found;
        for (GameObject* child : engine.Find("Canvas")->Children())
            if (child->Name() == "DiamondIcon" && child != anim->From.Get()) found.push_back(child);
        return found;
    }

    // Declared before the engine, so it is built first and destroyed last: the store exists for
    // the engine's whole life, including its teardown.
    test::InstalledRecordingStore store;
    Engine engine{WallClock::Virtual({}), 42};
    DiamondAnimator* anim = nullptr;
    int endCount = 0;
};

TEST_F(DiamondAnimatorTest, DiamondsLandOnScheduleAndPayOneStepEach) {
    Load(25);
    const auto landings = PlayAndRecord(25, 35);
    ASSERT_EQ(landings.size(), 10u);
    for (size_t i = 0; i < landings.size(); ++i) {
        SCOPED_TRACE(i);
        // The first landing is due at 1.15 s and each later one 0.04 s after it, so the tenth (i =
        // 9) is due at 1.15 + 0.36 = 1.51 s.
        const double due = 1.15 + 0.04 * static_cast<double>(i);
        EXPECT_GE(landings[i].elapsed, due);
        // A landing is noticed only when a frame is stepped, so it may be up to one frame late.
        // The first is due at 1.15 s and falls in frame 74, at 1.15625 s.
        EXPECT_LT(landings[i].elapsed, due + kFrame);
        EXPECT_EQ(landings[i].balance, 26 + static_cast<int>(i));
        EXPECT_EQ(landings[i].stored, landings[i].balance);
        EXPECT_FALSE(landings[i].endEmitted);  // the end follows the tenth balance step
    }
    // Exactly one write per landing, in order: the balance is neither saved only at the end nor
    // written twice.
    EXPECT_EQ(store->WritesOf(kKey), (std::vector<int32_t>{26, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(Haptics::ImpactCount(), 10);
    for (GameObject* diamond : Siblings()) {
        EXPECT_FALSE(diamond->ActiveSelf());
        EXPECT_EQ(diamond->Transform().WorldPosition(), kTarget);
    }
}

TEST_F(DiamondAnimatorTest, EndIsEmittedInTheFrameOfTheTenthLanding) {
    Load(0);
    // A negative start value makes the lower bound below fail if the end is never signalled.
    double endElapsed = -1;
    const double startTime = engine.Time().time;
    Subscription end =
        anim->OnAnimEnd().Subscribe([&](const Unit&) { endElapsed = engine.Time().time - startTime; });
    anim->PlayAnimation(0, 10);
    for (int i = 0; i < 128; ++i) engine.Step(kFrame);
    EXPECT_GE(endElapsed, 1.51);
    EXPECT_LT(endElapsed, 1.51 + kFrame);
}

TEST_F(DiamondAnimatorTest, BalanceDoesNotMoveDuringTheBurst) {
    Load(100);
    anim->PlayAnimation(100, 110);
    for (int i = 0; i < 73; ++i) engine.Step(kFrame);  // 1.140625 s, just before the first landing
    EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 100);
    // Not even an unchanged 100 may be written during the burst; Load has already cleared the
    // write made by the setup.
    EXPECT_TRUE(store->WritesOf(kKey).empty());
}

TEST_F(DiamondAnimatorTest, BurstScattersTheDiamondsWithinTenUnitsOfTheStart) {
    Load(0);
    anim->PlayAnimation(0, 10);
    for (int i = 0; i < 26; ++i) engine.Step(kFrame);  // 0.40625 s: bursts done, flights waiting
    std::vector<Vec2> positions;
    for (const Ref<GameObject>& diamond : anim->Diamonds)
        positions.push_back(diamond->Transform().WorldPosition());
    for (Vec2 p : positions) {
        // The limit holds for each axis separately, so a diamond may lie in a square around the
        // start and up to about 14.1 units away at a corner.
        EXPECT_LE(std::fabs(p.x - kStart.x), 10.0f);
        EXPECT_LE(std::fabs(p.y - kStart.y), 10.0f);
    }
    // If any two diamonds differ in x, the first and last do after sorting, so comparing the ends
    // is enough to rule out ten diamonds on one spot.
    std::sort(positions.begin(), positions.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    EXPECT_NE(positions.front(), positions.back());
}

// The object count grows by ten on the first play and not at all on the second, and the unchanged
// pointers show that the same copies fly again.
TEST_F(DiamondAnimatorTest, CopiesAreMadeOnceAsSiblingsAndReused) {
    Load(0);
    const size_t objectsBefore = engine.Objects().size();
    PlayAndRecord(0, 10);
    ASSERT_EQ(Siblings().size(), 10u);
    EXPECT_EQ(engine.Objects().size(), objectsBefore + 10);
    for (const Ref<GameObject>& diamond : anim->Diamonds)
        EXPECT_EQ(diamond->Parent(), anim->GetGameObject().Parent());
    const std::vector<GameObject*> firstCopies = Siblings();

    const auto landings = PlayAndRecord(10, 20);
    EXPECT_EQ(landings.size(), 10u);
    EXPECT_EQ(Siblings(), firstCopies);
    EXPECT_EQ(engine.Objects().size(), objectsBefore + 10);
    EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 20);
}

TEST_F(DiamondAnimatorTest, DestroyedSlotIsRefilledOnTheNextPlay) {
    Load(0);
    PlayAndRecord(0, 10);
    GameObject* lost = anim->Diamonds[3].Get();
    GameObject* kept = anim->Diamonds[4].Get();
    // Only slot 3 loses its copy. After the next frame its Ref must read as empty, and the
    // following play must fill that slot again.
    lost->Destroy();
    engine.Step(kFrame);
    EXPECT_FALSE(anim->Diamonds[3]);

    const auto landings = PlayAndRecord(10, 20);
    EXPECT_EQ(landings.size(), 10u);
    ASSERT_TRUE(anim->Diamonds[3]);
    // The same pointer in slot 4 shows that only the missing copy was replaced and the pool was
    // not rebuilt: nine kept copies and one new one make ten.
    EXPECT_EQ(anim->Diamonds[4].Get(), kept);
    EXPECT_EQ(Siblings().size(), 10u);
    EXPECT_EQ(endCount, 1);
}

TEST_F(DiamondAnimatorTest, SwitchedOffHapticsGiveNoTapButCoinsStillLand) {
    Load(0);
    // This can be set only after Load, because the manager instance is created by the scene. The
    // coins must not depend on the haptic switch.
    TapticActiveManager::Instance()->IsActivated = false;
    PlayAndRecord(0, 10);
    EXPECT_EQ(Haptics::ImpactCount(), 0);
    EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 10);
}

TEST_F(DiamondAnimatorTest, WithoutItsIconsThePlayPaysAtOnceAndEnds) {
    Load(7);
    LogCapture log;
    anim->From.Reset();
    int ends = 0;
    // Subscribed before the play because the end is signalled inside PlayAnimation here. No frame
    // is stepped before the checks, so the full payment from 7 to 17 and the end must both happen
    // within that call.
    Subscription end = anim->OnAnimEnd().Subscribe([&](const Unit&) { ++ends; });
    anim->PlayAnimation(7, 17);
    EXPECT_EQ(TotalCoinObserver::Singleton->Coin.Value(), 17);
    EXPECT_EQ(store->GetInt(kKey, 0), 17);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(
        log.Contains("DiamondAnimator: From or Target is not set; the coins are paid without the animation"));
}

TEST(DiamondStepValueTest, SingleStepsTruncatedTowardZero) {
    struct Case {
        int prev, next;
        std::vector<int> steps;
    };
    // Truncation applies to the balance itself, not to the amount gained. From 0 to 3 the third
    // landing is 0.9 and shows 0, while from -10 to -7 the first is -9.7 and already shows -9. The
    // last case spans 4294967295, more than an int holds, so the difference needs a wider type:
    // its first step is -1717986918.5, shown as -1717986918.
    const Case cases[] = {
        {25, 35, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35}},
        {0, 3, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3}},
        {100, 90, {99, 98, 97, 96, 95, 94, 93, 92, 91, 90}},
        {-5, 5, {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5}},
        {-10, -7, {-9, -9, -9, -8, -8, -8, -7, -7, -7, -7}},
        // Past 2^24 every step is exact: no coin lost, the balance never falls or sticks.
        {1000000001,
         1000000011,
         {1000000002, 1000000003, 1000000004, 1000000005, 1000000006, 1000000007, 1000000008, 1000000009,
          1000000010, 1000000011}},
        {16777216,
         16777226,
         {16777217, 16777218, 16777219, 16777220, 16777221, 16777222, 16777223, 16777224, 16777225,
          16777226}},
        {INT32_MAX - 10,
         INT32_MAX,
         {INT32_MAX - 9, INT32_MAX - 8, INT32_MAX - 7, INT32_MAX - 6, INT32_MAX - 5, INT32_MAX - 4,
          INT32_MAX - 3, INT32_MAX - 2, INT32_MAX - 1, INT32_MAX}},
        {INT32_MIN,
         INT32_MIN + 10,
         {INT32_MIN + 1, INT32_MIN + 2, INT32_MIN + 3, INT32_MIN + 4, INT32_MIN + 5, INT32_MIN + 6,
          INT32_MIN + 7, INT32_MIN + 8, INT32_MIN + 9, INT32_MIN + 10}},
        {INT32_MIN,
         INT32_MAX,
         {-1717986918, -1288490189, -858993459, -429496730, 0, 429496729, 858993458, 1288490188, 1717986917,
          INT32_MAX}},
    };
    for (const Case& c : cases) {
        std::vector<int> steps;
        // Landings count from 1, and the tenth of ten must give exactly the target balance.
        for (size_t landed = 1; landed <= 10; ++landed)
            steps.push_back(DiamondStepValue(c.prev, c.next, landed, 10));
        EXPECT_EQ(steps, c.steps) << c.prev << " -> " << c.next;
    }
}

// Below 2^24 the exact steps of the stage award (whole coins per landing) are the
// single-precision ones players have always seen; so are fractional steps on smaller balances.
TEST(DiamondStepValueTest, BelowTwoToThe24MatchesTheSinglePrecisionSteps) {
    // The reference formula: interpolate in float, then cut toward zero by the cast.
    auto singlePrecision = [](int prev, int next, size_t landed) {
        const float t = static_cast<float>(landed) / 10.0f;
        return static_cast<int>(static_cast<float>(prev) +
                                (static_cast<float>(next) - static_cast<float>(prev)) * t);
    };
    for (int prev : {-20000, -1, 0, 1, 999, 123457, 4194300, 8388607, 16777200}) {
        // Twenty neighbouring balances per start value cover each last digit, where rounding could
        // differ.
        for (int base = prev; base < prev + 20; ++base) {
            for (int award : {10, -10, 100, 3, 7}) {
                // Skips balances where float itself is too coarse to serve as reference. Whole
                // numbers are exact up to 2^24, but awards of 3 and 7 give steps in tenths, and
                // from 2^22 on floats lie 0.5 apart. At 8388607 the awards 10, -10 and 100 are
                // therefore compared, while 3 and 7 are left out; the added 100 covers the largest
                // award.
                if (base + 100 >= (1 << 24) || (award % 10 != 0 && base + 100 >= (1 << 22))) continue;
                for (size_t landed = 1; landed <= 10; ++landed) {
                    ASSERT_EQ(DiamondStepValue(base, base + award, landed, 10),
                              singlePrecision(base, base + award, landed))
                        << base << " + " << award << " at landing " << landed;
                }
            }
        }
    }
}

}  // namespace
}  // namespace pn
