// Streams, reactive values and lists, and the operators built on them.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveCollection.h"
#include "platform/reactive/ReactiveProperty.h"

namespace pn {
namespace {

// Subscribing calls the listener at once with the current value, hence the leading 5. Setting an
// equal value is silent: of the four calls only the first 6 and the 7 get through, giving 5, 6, 7.
TEST(ReactiveProperty, NotifiesChangesOnlyAndGreetsNewSubscribers) {
    ReactiveProperty<int> coins(5);
    std::vector<int> seen;
    coins.Subscribe([&](int v) { seen.push_back(v); });
    coins.SetValue(5);
    coins.SetValue(6);
    coins.SetValue(6);
    coins.SetValue(7);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7}));
}

TEST(Operators, PairwiseFirstSelectWhere) {
    Subject<int> subject;
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> firsts, mapped;
    // The returned subscriptions are thrown away here and the listeners still hear values, so
    // dropping the handle doesn't end a subscription. Pairwise holds back its first value until a
    // second arrives: 1, 2, 3 gives (1, 2) and (2, 3).
    subject.AsObservable().Pairwise().Subscribe([&](const auto& p) { pairs.push_back(p); });
    subject.AsObservable().First().Subscribe([&](int v) { firsts.push_back(v); });
    // The filter runs before the mapping: 2 is stopped, and 1 and 3 come out as 10 and 30.
    subject.AsObservable()
        .Where([](int v) { return v % 2 == 1; })
        .Select([](int v) { return v * 10; })
        .Subscribe([&](int v) { mapped.push_back(v); });
    for (int v : {1, 2, 3}) subject.OnNext(v);
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    EXPECT_EQ(firsts, (std::vector<int>{1}));
    EXPECT_EQ(mapped, (std::vector<int>{10, 30}));
    EXPECT_EQ(subject.SubscriberCount(), 2u) << "First ended its own subscription";
}

TEST(Operators, DisposeDuringEmissionAndBindingToAnObject) {
    Engine engine(WallClock::Virtual({}));
    Subject<Unit> clicks;
    int a = 0, b = 0;
    // Declared before it is assigned so that the lambda can reach its own handle and end itself in
    // the middle of OnNext.
    Subscription first;
    first = clicks.Subscribe([&](Unit) {
        ++a;
        first.Dispose();
    });
    GameObject& owner = engine.CreateObject("owner");
    clicks.Subscribe([&](Unit) { ++b; }).AddTo(owner);
    clicks.OnNext({});
    owner.Destroy();
    // The step lets the engine carry out the destruction before the second click, so the bound
    // listener stays at one call.
    engine.Step(0.1);
    clicks.OnNext({});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(Operators, EndedSubscriptionLeavesNothingOnItsObject) {
    Engine engine(WallClock::Virtual({}));
    Subject<int> clicks;
    GameObject& owner = engine.CreateObject("owner");
    int seen = 0;
    // Each First ends after one value, so a single OnNext ends all three and the object should
    // hold no hook for them.
    for (int i = 0; i < 3; ++i) clicks.AsObservable().First().Subscribe([&](int) { ++seen; }).AddTo(owner);
    clicks.OnNext(1);
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(clicks.SubscriberCount(), 0u);
    EXPECT_EQ(owner.OnDestroyedCount(), 0u) << "each ended subscription took its hook back";
    Subscription kept = clicks.Subscribe([&](int) { ++seen; }).AddTo(owner);
    kept.Dispose();
    owner.Destroy();
    engine.Step(0.1);  // the hooks that were taken back must not run on freed state
    clicks.OnNext(2);
    EXPECT_EQ(seen, 3);
}

TEST(Operators, DelayUsesGameTimeAndDropsPendingValuesOnDispose) {
    Engine engine(WallClock::Virtual({}));
    Subject<int> subject;
    std::vector<int> kept, dropped;
    subject.AsObservable().Delay(0.3).Subscribe([&](int v) { kept.push_back(v); });
    Subscription cancelled =
        subject.AsObservable().Delay(0.3).Subscribe([&](int v) { dropped.push_back(v); });
    subject.OnNext(4);
    // After 0.2 of the 0.3 seconds nothing is due. The second step brings game time to 0.4, which
    // releases the 4.
    engine.Step(0.2);
    EXPECT_TRUE(kept.empty());
    // Disposed while its 4 is still waiting; the pending value must go with the subscription.
    cancelled.Dispose();
    engine.Step(0.2);
    EXPECT_EQ(kept, (std::vector<int>{4}));
    EXPECT_TRUE(dropped.empty());
}

TEST(ReactiveCollection, NotifiesEachAdd) {
    ReactiveCollection<int> unlocked;
    std::vector<std::pair<size_t, int>> added;
    // The event carries the position the item was given, counted from 0, along with its value.
    unlocked.ObserveAdd().Subscribe(
        [&](const CollectionAddEvent<int>& e) { added.emplace_back(e.index, e.value); });
    unlocked.Add(3);
    unlocked.Add(8);
    EXPECT_EQ(added, (std::vector<std::pair<size_t, int>>{{0, 3}, {1, 8}}));
    EXPECT_TRUE(unlocked.Contains(8));
}

}  // namespace
}  // namespace pn
