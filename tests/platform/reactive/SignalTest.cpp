// Events only their owner fires: subscribing through the sink, ending one listener, scoped
// and object-bound ends, and listeners that subscribe or end others while a fire runs.
#include "platform/reactive/Signal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"

namespace pn {
namespace {

// An owner of an event, as every publisher in the game is: the signal private, the sink public.
class Door {
public:
    Sink<const std::string&, int> OnKnock() const { return _knocked.AsSink(); }
    void Knock(const std::string& who, int times) { _knocked.Fire(who, times); }
    size_t Listeners() const { return _knocked.ListenerCount(); }

private:
    Signal<const std::string&, int> _knocked;
};

TEST(Signal, ListenersHearEveryFireInSubscriptionOrderUntilEachEnds) {
    Door door;
    std::vector<std::string> heard;
    Subscription first = door.OnKnock().Subscribe(
        [&](const std::string& who, int n) { heard.push_back("first " + who + " " + std::to_string(n)); });
    door.OnKnock().Subscribe([&](const std::string& who, int) { heard.push_back("second " + who); });
    door.Knock("ann", 2);
    first.Dispose();
    first.Dispose();  // ending twice is harmless
    door.Knock("bob", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first ann 2", "second ann", "second bob"}));
    EXPECT_EQ(door.Listeners(), 1u) << "an ended listener leaves the list";
}

TEST(Signal, ScopedSubscriptionEndsWithItsScopeAndMovesWithoutEnding) {
    Door door;
    int heard = 0;
    ScopedSubscription kept;
    {
        ScopedSubscription scoped = door.OnKnock().Subscribe([&](const std::string&, int) { ++heard; });
        ScopedSubscription moved = door.OnKnock().Subscribe([&](const std::string&, int) { heard += 10; });
        kept = std::move(moved);
        door.Knock("ann", 1);
    }
    door.Knock("bob", 1);
    EXPECT_EQ(heard, 1 + 10 + 10);
    kept = ScopedSubscription();  // assigning over a live one ends it
    door.Knock("cy", 1);
    EXPECT_EQ(heard, 21);
    EXPECT_EQ(door.Listeners(), 0u);
}

TEST(Signal, SubscriptionBoundToAnObjectEndsWhenItIsDestroyed) {
    Engine engine(WallClock::Virtual({}));
    Door door;
    int heard = 0;
    GameObject& listener = engine.CreateObject("listener");
    door.OnKnock().Subscribe([&](const std::string&, int) { ++heard; }).AddTo(listener);
    door.Knock("ann", 1);
    listener.Destroy();
    engine.Step(0.1);
    door.Knock("bob", 1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(door.Listeners(), 0u);
}

// A fire calls the listeners there were when it began: one subscribed during the fire hears
// the next one; one ended during the fire (by itself or another) is not called again.
TEST(Signal, ListenersMaySubscribeAndEndOthersWhileAFireRuns) {
    Door door;
    std::vector<std::string> heard;
    Subscription late, victim;
    Subscription self;
    door.OnKnock().Subscribe([&](const std::string& who, int) {
        heard.push_back("adder " + who);
        if (late.IsDisposed())
            late = door.OnKnock().Subscribe([&](const std::string& w, int) { heard.push_back("late " + w); });
        victim.Dispose();
    });
    self = door.OnKnock().Subscribe([&](const std::string& who, int) {
        heard.push_back("self " + who);
        self.Dispose();
    });
    victim = door.OnKnock().Subscribe([&](const std::string& who, int) { heard.push_back("victim " + who); });
    door.Knock("ann", 1);
    door.Knock("bob", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"adder ann", "self ann", "adder bob", "late bob"}));
}

TEST(Signal, OutlivingTheOwnerIsHarmless) {
    Sink<const std::string&, int> sink;
    Subscription subscription;
    {
        Door door;
        sink = door.OnKnock();
        subscription = sink.Subscribe([](const std::string&, int) {});
    }
    subscription.Dispose();  // the signal is gone; ending is still safe
    EXPECT_TRUE(sink.Subscribe([](const std::string&, int) {}).IsDisposed());
    EXPECT_TRUE(Sink<>().Subscribe([] {}).IsDisposed()) << "a sink of no signal";
}

TEST(Signal, ACopiedOwnerStartsWithoutListeners) {
    Door door;
    int heard = 0;
    door.OnKnock().Subscribe([&](const std::string&, int) { ++heard; });
    Door copy = door;
    copy.Knock("ann", 1);
    EXPECT_EQ(heard, 0);
    door.Knock("ann", 1);
    EXPECT_EQ(heard, 1);
}

TEST(Signal, ObservableFaceOfAValuelessSignalCarriesUnits) {
    Signal<> clicked;
    int units = 0;
    Observable<Unit>(clicked.AsSink()).First().Subscribe([&](const Unit&) { ++units; });
    clicked.Fire();
    clicked.Fire();
    EXPECT_EQ(units, 1);
    EXPECT_EQ(clicked.ListenerCount(), 0u) << "First ended its subscription on the signal";
}

}  // namespace
}  // namespace pn
