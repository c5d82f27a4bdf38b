// Lifecycle order of components: creation, start-up, frames, destruction, activation.
#include <gtest/gtest.h>

#include "StepRecorder.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

using test::Recorder;

// Builds small scenes on a virtual clock, steps the engine by hand and checks which component
// steps ran and in what order. Recorder components append each step to the shared journal, so a
// test acts, calls Frame and compares the journal with a written-out list; clearing it in between
// narrows the check to what follows. Other tests watch Ref handles go empty as objects are
// destroyed, or look into a copy made by Instantiate. Plain references from CreateObject and
// AddComponent must not be used once the object's destruction has run.
class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    // Members are destroyed in reverse order of declaration, so this has to stay below the journal
    // its recorders point to.
    Engine engine{WallClock::Virtual({}), 1};

    void Frame() { engine.Step(1.0 / 60); }
};

// The steps come in phases: both objects go through Awake and OnEnable before either starts, so b
// already exists in full when a starts.
TEST_F(LifecycleTest, SceneLoadRunsAllCreationThenAllStartsThenFrames) {
    engine.RegisterScene("S", [this](Engine& e) {
        e.CreateObject("a").AddComponent<Recorder>(journal, "a");
        e.CreateObject("b").AddComponent<Recorder>(journal, "b");
        EXPECT_TRUE(journal.empty()) << "creation steps wait for the whole scene";
    });
    engine.LoadSceneNow("S");
    Frame();
    std::vector<std::string> expected{"a.Awake",  "a.OnEnable", "b.Awake",      "b.OnEnable",
                                      "a.Start",  "a.Resume",   "b.Start",      "b.Resume",
                                      "a.Update", "b.Update",   "a.LateUpdate", "b.LateUpdate"};
    EXPECT_EQ(journal, expected);
}

// An object under an inactive parent is held back although it was not switched off itself; showing
// the parent is what creates it.
TEST_F(LifecycleTest, InactiveObjectIsCreatedOnFirstActivation) {
    GameObject& parent = engine.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = engine.CreateObject("child", &parent);
    child.AddComponent<Recorder>(journal, "c");
    Frame();
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    // Awake and OnEnable run within the SetActive call, while Start waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    Frame();
    // Resume is how the recorder writes OnApplicationPause(false), which comes right after Start.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Start", "c.Resume", "c.Update", "c.LateUpdate"}));

    journal.clear();
    // Hiding and showing with no frame in between still gives one OnDisable and one OnEnable.
    parent.SetActive(false);
    parent.SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.Update", "c.LateUpdate"}))
        << "creation and start-up run once only";
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject& object = engine.CreateObject("doomed");
    auto& recorder = object.AddComponent<Recorder>(journal, "d");
    GameObject& child = engine.CreateObject("child", &object);
    // A Ref goes empty when its target is destroyed, which a plain reference cannot show, so these
    // three can still be tested after the frame.
    Ref<GameObject> objectRef(object);
    Ref<GameObject> childRef(child);
    Ref<Recorder> componentRef(recorder);

    object.Destroy();
    EXPECT_TRUE(objectRef) << "still reachable during the frame";
    EXPECT_EQ(engine.Find("doomed"), nullptr) << "but no longer found";
    Frame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(journal, (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.OnDisable", "d.OnDestroy"}))
        << "no start-up or frames for an object destroyed before its first frame";
}

// The component has to outlive its own Update: Destroy only asks for the destruction, which takes
// place at the end of the frame, after the call has returned.
TEST_F(LifecycleTest, DestroyingFromInsideUpdateIsSafe) {
    struct SelfDestroyer : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            GetGameObject().Destroy();
            // A repeated request in the same update must not lead to a second destruction.
            GetGameObject().Destroy();
        }
    };
    Ref<SelfDestroyer> ref(engine.CreateObject("x").AddComponent<SelfDestroyer>());
    Frame();
    EXPECT_FALSE(ref);
    Frame();
}

TEST_F(LifecycleTest, PauseAndResumeReachActiveComponentsOnly) {
    engine.CreateObject("on").AddComponent<Recorder>(journal, "on");
    GameObject& off = engine.CreateObject("off");
    off.AddComponent<Recorder>(journal, "off");
    Frame();
    off.SetActive(false);
    // The Resume that goes with start-up is already in the journal, so it is cleared to leave only
    // what SetPaused causes.
    journal.clear();
    engine.SetPaused(true);
    // The engine is paused already, so this adds no second Pause.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"on.Pause", "on.Resume"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndShutdownDestroysEverything) {
    engine.RegisterScene("A", [this](Engine& e) {
        GameObject& keeper = e.CreateObject("keeper");
        keeper.AddComponent<Recorder>(journal, "keeper");
        keeper.DontDestroyOnLoad();
        e.CreateObject("local").AddComponent<Recorder>(journal, "local");
    });
    engine.RegisterScene("B", [](Engine& e) { e.CreateObject("fresh"); });
    engine.LoadSceneNow("A");
    Frame();
    // Only asks for the scene; the switch takes place when the next step ends.
    ASSERT_TRUE(engine.LoadScene("B"));
    EXPECT_EQ(engine.SceneName(), "A") << "loading waits for the end of the frame";
    journal.clear();
    Frame();
    EXPECT_EQ(engine.SceneName(), "B");
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_EQ(engine.Find("local"), nullptr);
    EXPECT_NE(engine.Find("fresh"), nullptr);
    // local still gets its Update and LateUpdate in the frame whose end removes it, while keeper,
    // marked to survive, gets no OnDisable.
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper.Update", "local.Update", "keeper.LateUpdate",
                                                 "local.LateUpdate", "local.OnDisable", "local.OnDestroy"}));
    journal.clear();
    engine.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper.OnDisable", "keeper.OnDestroy"}));
    EXPECT_TRUE(engine.Objects().empty());
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
}

TEST_F(LifecycleTest, FindByTypeSkipsInactiveAndDoomed) {
    struct Marker : Component {};
    struct LateMarker : Marker {};
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    GameObject& doomed = engine.CreateObject("doomed");
    doomed.AddComponent<Marker>();
    // No frame has run since, yet lookups already pass over the object.
    doomed.Destroy();
    GameObject& live = engine.CreateObject("live");
    auto& marker = live.AddComponent<Marker>();
    auto& derived = engine.CreateObject("derived").AddComponent<LateMarker>();
    auto& second = engine.CreateObject("second").AddComponent<Marker>();
    EXPECT_EQ(engine.FindFirstObjectOfType<Marker>(), &marker);
    // Every one of the type or derived from it, in creation order.
    EXPECT_EQ(engine.FindObjectsOfType<Marker>(), (std::vector<Marker*>{&marker, &derived, &second}));
    // hidden was created first, so once shown it comes ahead of live rather than at the end.
    hidden.SetActive(true);
    EXPECT_EQ(engine.FindObjectsOfType<Marker>().front(), hidden.GetComponent<Marker>());
    EXPECT_EQ(engine.FindObjectsOfType<LateMarker>(), (std::vector<LateMarker*>{&derived}));
}

// A component that copies itself and points at its own child, to check remapping.
class Linked : public Copyable<Linked> {
public:
    Ref<GameObject> target;
    int value = 0;
    // The map swaps a target inside the copied tree for its copy and leaves one outside as it is.
    // Without this step the copy's target would still be the template's own child.
    void RemapReferences(const CloneMap& map) override { target = map.Remap(target); }
};

TEST_F(LifecycleTest, InstantiateCopiesComponentsAndRemapsInnerReferences) {
    LogCapture log;
    GameObject& source = engine.CreateObject("template");
    source.Transform().Place({0, 0}, {10, 20}, {30, 40});
    source.layer = 9;
    GameObject& inner = engine.CreateObject("inner", &source);
    GameObject& outside = engine.CreateObject("outside");
    auto& linked = source.AddComponent<Linked>();
    linked.target = Ref<GameObject>(inner);
    linked.value = 7;
    // The opposite case to source: this target lies outside the copied tree, so the copy must
    // share it.
    auto& outer = inner.AddComponent<Linked>();
    outer.target = Ref<GameObject>(outside);
    // Recorder derives from Component directly and not through Copyable, so Instantiate leaves it
    // out and logs that.
    source.AddComponent<Recorder>(journal, "not copyable");

    GameObject& copy = engine.Instantiate(source, nullptr);
    ASSERT_NE(&copy, &source);
    EXPECT_EQ(copy.Name(), "template");
    EXPECT_EQ(copy.layer, 9);
    EXPECT_EQ(copy.Transform().anchoredPosition, (Vec2{10, 20}));
    auto* copiedLinked = copy.GetComponent<Linked>();
    ASSERT_NE(copiedLinked, nullptr);
    EXPECT_EQ(copiedLinked->value, 7);
    EXPECT_EQ(copiedLinked->target.Get(), copy.FindChild("inner"));
    EXPECT_EQ(copy.FindChild("inner")->GetComponent<Linked>()->target.Get(), &outside);
    EXPECT_EQ(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(log.Contains("Recorder cannot be copied; left out of the copy of template"));
}

// Asking for the engine when none exists is a fault in the program: it stops, saying why,
// instead of running on through a null engine. The current engine is there while it lives.
TEST(EngineLife, CurrentIsTheLivingEngineAndAskingWithNoneStopsWithAReason) {
    ASSERT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_DEATH(Engine::Current(), "no engine exists");
    {
        Engine engine(WallClock::Virtual({}));
        EXPECT_EQ(&Engine::Current(), &engine);
    }
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace pn
