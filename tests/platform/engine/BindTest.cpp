// Bind: a callback that reaches its component only while the component lives.
#include "platform/engine/Bind.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace pn {
namespace {

class Counter final : public Component {
public:
    std::vector<std::string> calls;
    void Tick() { calls.push_back("tick"); }
    void Add(int amount) { calls.push_back("add " + std::to_string(amount)); }
    void Label(const std::string& prefix, int value) { calls.push_back(prefix + std::to_string(value)); }
};

TEST(Bind, CallsTheMethodWithBoundArgumentsFirstAndDropsWhatItDoesNotTake) {
    Engine engine(WallClock::Virtual({}));
    Counter& counter = engine.CreateObject("c").AddComponent<Counter>();
    std::function<void(int)> add = Bind(&counter, &Counter::Add);
    std::function<void(int)> tickOnAnyValue = Bind(&counter, &Counter::Tick);
    std::function<void(int)> labelled = Bind(&counter, &Counter::Label, std::string("n="));
    std::function<void()> withLambda = Bind(&counter, [](Counter& c) { c.calls.push_back("lambda"); });
    add(3);
    tickOnAnyValue(9);
    labelled(4);
    withLambda();
    EXPECT_EQ(counter.calls, (std::vector<std::string>{"add 3", "tick", "n=4", "lambda"}));
}

TEST(Bind, DoesNothingOnceTheObjectIsDestroyed) {
    Engine engine(WallClock::Virtual({}));
    GameObject& object = engine.CreateObject("c");
    Counter& counter = object.AddComponent<Counter>();
    int lambdaRuns = 0;
    std::function<void()> tick = Bind(&counter, &Counter::Tick);
    std::function<void()> lambda = Bind(&counter, [&](Counter&) { ++lambdaRuns; });
    tick();
    object.Destroy();
    engine.Step(0.1);  // freed at the end of the frame
    tick();
    lambda();
    EXPECT_EQ(lambdaRuns, 0);
}

}  // namespace
}  // namespace pn
