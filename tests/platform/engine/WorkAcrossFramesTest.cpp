// Timed calls, routines, the dispatcher and tweens: what runs when, and what never runs.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

// The fixture for the engine tests below. It gives each test a new engine on a virtual clock, and
// time passes through Frames at 0.1 s a frame, so a delay in seconds turns into a fixed frame
// count: 0.25 s has not passed after two frames and has after three.
class WorkTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 1};
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1);
    }
};

class Caller : public Component {
public:
    int calls = 0;
    // Invoke finds its target by text, so the method has to be registered under that name before a
    // test can call it.
    Caller() { RegisterMethod("Ring", &Caller::Ring); }
    void Ring() { ++calls; }
};

TEST_F(WorkTest, TimedCallRunsAfterItsDelayAndIsDroppedWithItsComponent) {
    auto& kept = engine.CreateObject("kept").AddComponent<Caller>();
    GameObject& doomedObject = engine.CreateObject("doomed");
    auto& doomed = doomedObject.AddComponent<Caller>();
    kept.Invoke("Ring", 0.25);
    doomed.Invoke("Ring", 0.25);
    EXPECT_TRUE(kept.IsInvoking("Ring"));
    // Two frames make 0.2 s, short of the 0.25 s delay; the third, after the other object is
    // destroyed, makes 0.3 s and the call runs.
    Frames(2);
    EXPECT_EQ(kept.calls, 0);
    doomedObject.Destroy();
    Frames(1);
    EXPECT_EQ(kept.calls, 1);
    EXPECT_FALSE(kept.IsInvoking("Ring"));

    LogCapture log;
    // An unknown name is reported in the log under the component's type name and does not throw.
    kept.Invoke("Missing", 0);
    EXPECT_TRUE(log.Contains("Caller has no method Missing to invoke"));
    kept.Invoke("Ring", 0.1);
    // Cancelled while still pending: the 0.1 s call would have run within the next two frames and
    // raised the count to 2.
    kept.CancelInvoke();
    Frames(2);
    EXPECT_EQ(kept.calls, 1);
}

// The name-to-method registration is made in the constructor, so a copy must have its own, bound
// to itself. If it kept the source's binding, the call would land on the original and its count
// would be 1.
TEST_F(WorkTest, CopiedComponentInvokesOnItself) {
    struct CopyCaller : Copyable<CopyCaller, Caller> {};
    GameObject& source = engine.CreateObject("source");
    auto& original = source.AddComponent<CopyCaller>();
    auto& copy = *engine.Instantiate(source, nullptr).GetComponent<CopyCaller>();
    copy.Invoke("Ring", 0);
    Frames(1);
    EXPECT_EQ(copy.calls, 1);
    EXPECT_EQ(original.calls, 0);
}

// Routines that leave a trace. Main passes through each kind of wait and logs after it, so the log
// shows in which frame it was resumed.
class Runner : public Component {
public:
    std::vector<std::string> log;
    Routine Nested() {
        log.push_back("nested start");
        co_await NextFrame();
        log.push_back("nested end");
    }
    Routine Main() {
        log.push_back("start");
        co_await NextFrame();
        log.push_back("frame");
        co_await WaitForSeconds(0.25);
        log.push_back("seconds");
        co_await Nested();
        log.push_back("after nested");
        co_await EndOfFrame();
        log.push_back("end of frame");
    }
    // The counter belongs to the test, so it can still be read after the component is destroyed.
    // It rises before the wait, so starting the routine already counts 1 and each resumption adds
    // 1.
    Routine Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(WorkTest, RoutineWaitsFramesSecondsNestedRoutinesAndEndOfFrame) {
    auto& runner = engine.CreateObject("r").AddComponent<Runner>();
    runner.StartCoroutine(runner.Main());
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
    Frames(1);
    EXPECT_EQ(runner.log.back(), "frame");
    // The wait for seconds began in frame one, at 0.1 s. Frames two and three bring 0.2 s of it,
    // and frame four brings 0.3 s, which ends it and enters the nested routine in that same frame.
    Frames(2);
    EXPECT_EQ(runner.log.back(), "frame") << "0.2 s of the 0.25 s have passed";
    Frames(1);
    EXPECT_EQ(runner.log.back(), "nested start");
    // One frame finishes the rest: the nested routine ends, its caller goes on at once, and the
    // end-of-frame wait is met within the same step.
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"start", "frame", "seconds", "nested start", "nested end",
                                                    "after nested", "end of frame"}));
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

TEST_F(WorkTest, RoutineStopsForGoodWithItsObjectOrHandle) {
    int ticksA = 0, ticksB = 0, ticksC = 0;
    GameObject& a = engine.CreateObject("a");
    auto& runnerA = a.AddComponent<Runner>();
    runnerA.StartCoroutine(runnerA.Forever(&ticksA));
    GameObject& b = engine.CreateObject("b");
    auto& runnerB = b.AddComponent<Runner>();
    runnerB.StartCoroutine(runnerB.Forever(&ticksB));
    auto& runnerC = engine.CreateObject("c").AddComponent<Runner>();
    RoutineHandle c = runnerC.StartCoroutine(runnerC.Forever(&ticksC));
    // Each counter stands at 2 here: 1 from the start and 1 from this frame.
    Frames(1);
    a.Destroy();
    // Deactivation ends the routine at once, and switching the object back on below does not
    // revive it, so the count stays at 2. Destroy acts later: that routine gets one more frame and
    // reaches 3.
    b.SetActive(false);
    runnerC.StopCoroutine(c);
    Frames(3);
    b.SetActive(true);
    Frames(3);
    EXPECT_EQ(ticksA, 3) << "resumed in the frame it was destroyed, then never";
    EXPECT_EQ(ticksB, 2);
    EXPECT_EQ(ticksC, 2);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
}

// Each owner's routines are stopped together and alone, also from inside one of them, and
// an owner that starts again after stopping its routines runs only the new one.
TEST_F(WorkTest, StoppingAnOwnersRoutinesLeavesOtherOwnersRunning) {
    int first = 0, second = 0, neighbour = 0, restarted = 0;
    GameObject& object = engine.CreateObject("x");
    auto& runner = object.AddComponent<Runner>();
    runner.StartCoroutine(runner.Forever(&first));
    runner.StartCoroutine(runner.Forever(&second));
    auto& other = engine.CreateObject("y").AddComponent<Runner>();
    other.StartCoroutine(other.Forever(&neighbour));
    Frames(1);
    runner.StopAllCoroutines();
    // Started right after the stop, so it shows that stopping applies to the routines present at
    // that moment and not to later ones. It counts 1 here and 2 more in the next two frames, hence
    // 3.
    runner.StartCoroutine(runner.Forever(&restarted));
    Frames(2);
    object.SetActive(false);  // deactivation stops the restarted one too
    Frames(2);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(restarted, 3);
    // 1 at the start, then one for each of the 1 + 2 + 2 frames; this is also the one routine
    // still running.
    EXPECT_EQ(neighbour, 6);
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
}

TEST_F(WorkTest, RoutineOnInactiveObjectDoesNotStart) {
    LogCapture log;
    GameObject& object = engine.CreateObject("sleeping");
    auto& runner = object.AddComponent<Runner>();
    object.SetActive(false);
    // The returned handle tests false, and the empty log shows that the body did not run even to
    // its first wait.
    EXPECT_FALSE(runner.StartCoroutine(runner.Main()));
    EXPECT_TRUE(runner.log.empty());
    EXPECT_TRUE(log.Contains("Routine of Runner not started: sleeping is inactive"));
}

TEST_F(WorkTest, DispatcherRunsPostedWorkOnTheMainThreadInOrder) {
    std::vector<int> order;
    const auto mainThread = std::this_thread::get_id();
    engine.Dispatcher().RunInBackground([&] {
        for (int i = 0; i < 3; ++i)
            engine.Dispatcher().Post([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                order.push_back(i);
            });
    });
    // This waits until the background work has posted its three pieces, but does not run them; the
    // next frame does. They touch the vector on the main thread, so it needs no lock.
    engine.Dispatcher().WaitForBackgroundWork();
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(WorkTest, SequenceMovesEasesWaitsAndCompletes) {
    GameObject& object = engine.CreateObject("mover");
    object.Transform().SetWorldPosition({0, 0});
    int completions = 0;
    // The parts take 0.4 s, then a 0.2 s delay and a 0.2 s move: eight frames in all, checked
    // every two. Playing the sequence is enough; the appended tweens are not played by themselves.
    auto sequence = Tweens::Sequence();
    sequence->Append(Tweens::Move(object, {100, 0}, 0.4)->SetEase(Ease::OutQuad));
    sequence->Append(Tweens::Move(object, {100, 100}, 0.2)->SetDelay(0.2));
    sequence->OnComplete([&] { ++completions; });
    sequence->Play();
    Frames(2);  // 0.2 s into 0.4 s, out-quad: 75 %
    EXPECT_NEAR(object.Transform().WorldPosition().x, 75, 1e-3);
    Frames(2);
    EXPECT_NEAR(object.Transform().WorldPosition().x, 100, 1e-3);
    Frames(2);  // the delay
    EXPECT_NEAR(object.Transform().WorldPosition().y, 0, 1e-3);
    Frames(2);
    EXPECT_NEAR(object.Transform().WorldPosition().y, 100, 1e-3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.Tweens().PlayingCount(), 0u);
}

TEST_F(WorkTest, TweenOfADestroyedObjectStopsWithoutCompleting) {
    GameObject& object = engine.CreateObject("mover");
    bool completed = false;
    Tweens::Move(object, {10, 10}, 1.0)->OnComplete([&] { completed = true; }).Play();
    Frames(1);
    object.Destroy();
    // Two seconds, well past the tween's one-second length, so a completion would have shown by
    // now.
    Frames(20);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.Tweens().PlayingCount(), 0u);
}

TEST(Easing, EndpointsAndShape) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutCubic}) {
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0);
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1);
    }
    // Halfway, out-quad gives 1 - 0.5² = 0.75 and out-cubic gives 1 - 0.5³ = 0.875.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
}

}  // namespace
}  // namespace pn
