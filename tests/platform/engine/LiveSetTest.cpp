// What the engine visits each frame and finds by name or type follows what is live:
// components and objects joining or leaving while a frame runs, destruction asked for
// from inside destruction, re-parenting into hidden subtrees, copies of hidden templates.
#include <gtest/gtest.h>

#include "StepRecorder.h"
#include "platform/engine/Engine.h"

namespace pn {
namespace {

using test::Recorder;
using Names = std::vector<std::string>;

// Changes the set of live objects and components, often from inside a running frame, and checks
// whom the engine then visits and finds. Recorders made by Add write their steps to the journal,
// and their onUpdate and onDestroy hooks let a test act in the middle of a frame. Frame returns
// the steps of one engine step, whose order within each phase follows the creation of the objects.
// Lookups are checked beside it, since they can change at once while a frame step changes only
// when its turn comes.
class LiveSetTest : public ::testing::Test {
protected:
    Names journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine{WallClock::Virtual({}), 1};

    // Object and recorder share the name, so a journal entry also tells which object it came from.
    // The reference is good until that object is destroyed.
    Recorder& Add(const std::string& name, GameObject* parent = nullptr) {
        return engine.CreateObject(name, parent).AddComponent<Recorder>(journal, name);
    }
    // The steps of one frame.
    Names Frame() {
        // Steps noted between frames, such as the OnDisable from a SetEnabled call, are dropped
        // here, so the result holds this frame's steps only.
        journal.clear();
        engine.Step(1.0 / 60);
        return journal;
    }
};

TEST_F(LiveSetTest, ComponentsEnabledOrDisabledDuringUpdateJoinOrLeaveAtTheNextStep) {
    Recorder& a = Add("a");
    Recorder& b = Add("b");
    Recorder& c = Add("c");
    Frame();
    c.SetEnabled(false);
    bool once = true;
    a.onUpdate = [&] {
        // The hook runs on every update of a; exchange returns the old value and leaves false, so
        // the switching happens in the first of these frames only.
        if (!std::exchange(once, false)) return;
        b.SetEnabled(false);
        c.SetEnabled(true);
    };
    EXPECT_EQ(Frame(), (Names{"a.Update", "b.OnDisable", "c.OnEnable", "a.LateUpdate", "c.LateUpdate"}))
        << "b misses the rest of the frame; c was not due an update but is due its late update";
    EXPECT_EQ(Frame(), (Names{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LiveSetTest, DestructionAskedForDuringAFrameOrADestructionRunsAtThatFramesEnd) {
    Recorder& a = Add("a");
    Recorder& b = Add("b");
    Recorder& c = Add("c");
    Ref<Recorder> bRef(b), cRef(c);
    Frame();
    a.onUpdate = [&] {
        // c is a plain reference and dangles after the first of these frames, so the Ref decides
        // whether it may still be used.
        if (cRef) c.GetGameObject().Destroy();
    };
    c.onDestroy = [&] { b.GetGameObject().Destroy(); };
    // c was given up in a's update, before its own turn, so it gets neither Update nor LateUpdate.
    // b is given up only while c is being destroyed, so it has its full frame and then goes at the
    // same frame end.
    EXPECT_EQ(Frame(), (Names{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "c.OnDisable",
                              "c.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(cRef);
    EXPECT_EQ(engine.Objects(), (std::vector<GameObject*>{&a.GetGameObject()}));
    EXPECT_EQ(Frame(), (Names{"a.Update", "a.LateUpdate"}));
}

// The hook runs after OnDestroy is noted, so the new child appears behind that entry, is created
// in full and is then destroyed in the same frame.
TEST_F(LiveSetTest, ChildGivenToAnObjectDuringItsDestructionGoesWithIt) {
    Recorder& parent = Add("parent");
    parent.onDestroy = [&] { Add("late", &parent.GetGameObject()); };
    Frame();
    parent.GetGameObject().Destroy();
    EXPECT_EQ(Frame(), (Names{"parent.OnDisable", "parent.OnDestroy", "late.Awake", "late.OnEnable",
                              "late.OnDisable", "late.OnDestroy"}));
    EXPECT_TRUE(engine.Objects().empty());
    EXPECT_TRUE(engine.RootObjects().empty());
}

TEST_F(LiveSetTest, ReparentingIntoAHiddenSubtreeTakesAnObjectOutOfFramesAndLookupsUntilItReturns) {
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    Recorder& mover = Add("mover");
    GameObject& object = mover.GetGameObject();
    Frame();

    journal.clear();
    object.SetParent(&hidden);
    EXPECT_EQ(journal, Names{"mover.OnDisable"});
    EXPECT_EQ(engine.Find("mover"), nullptr);
    EXPECT_EQ(engine.FindFirstObjectOfType<Recorder>(), nullptr);
    // mover now has a parent, so it has left the roots as well.
    EXPECT_EQ(engine.RootObjects(), (std::vector<GameObject*>{&hidden}));
    EXPECT_TRUE(Frame().empty());

    object.SetParent(nullptr);
    EXPECT_EQ(engine.Find("mover"), &object);
    EXPECT_EQ(engine.FindFirstObjectOfType<Recorder>(), &mover);
    EXPECT_EQ(engine.RootObjects(), (std::vector<GameObject*>{&hidden, &object}))
        << "roots keep creation order";
    // The OnEnable caused by its return is not in the list because Frame clears the journal first.
    // There is no second Start either.
    EXPECT_EQ(Frame(), (Names{"mover.Update", "mover.LateUpdate"}));
}

TEST_F(LiveSetTest, ObjectActivatedDuringAFrameIsCreatedAtOnceAndStartsOnTheNextFrame) {
    GameObject& panel = engine.CreateObject("panel");
    panel.SetActive(false);
    panel.AddComponent<Recorder>(journal, "panel");
    Recorder& a = Add("a");
    Frame();
    bool once = true;
    a.onUpdate = [&] {
        if (std::exchange(once, false)) panel.SetActive(true);
    };
    // panel gets no LateUpdate in this frame because it has not started yet, unlike a component
    // that had started before and is only enabled again.
    EXPECT_EQ(Frame(), (Names{"a.Update", "panel.Awake", "panel.OnEnable", "a.LateUpdate"}));
    // panel was created before a, so it is updated first although it was shown later.
    EXPECT_EQ(Frame(), (Names{"panel.Start", "panel.Resume", "panel.Update", "a.Update", "panel.LateUpdate",
                              "a.LateUpdate"}));
}

struct Base : Component {};
struct Derived : Base {};
// Not added to any object, so looking it up must give null even while other components are live.
struct Other : Component {};

TEST_F(LiveSetTest, FindFirstObjectOfTypeFollowsCreationOrderDerivedTypesActivityAndDestruction) {
    // Asked before any such component exists; the empty answer must not stick once one is added.
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), nullptr);
    GameObject& first = engine.CreateObject("first");
    GameObject& second = engine.CreateObject("second");
    auto& derived = second.AddComponent<Derived>();
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), &derived) << "a type first seen after the query";
    EXPECT_EQ(engine.FindFirstObjectOfType<Derived>(), &derived);
    EXPECT_EQ(engine.FindFirstObjectOfType<Other>(), nullptr);

    auto& base = first.AddComponent<Base>();
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), &base) << "objects in creation order, not components";
    EXPECT_EQ(engine.FindFirstObjectOfType<Derived>(), &derived);
    base.SetEnabled(false);
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), &base) << "a disabled component still counts";

    first.SetActive(false);
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), &derived);
    second.Destroy();
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), nullptr) << "asked to be destroyed is gone at once";
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.FindFirstObjectOfType<Derived>(), nullptr);
    // base has been disabled since before its object was hidden, and it is found again all the
    // same.
    first.SetActive(true);
    EXPECT_EQ(engine.FindFirstObjectOfType<Base>(), &base);
}

// Counts its own updates, so a template and its copy can be told apart; being Copyable lets
// Instantiate carry it over.
class Ticker : public Copyable<Ticker> {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(LiveSetTest, CopyOfAHiddenTemplateStaysOutOfFramesUntilShown) {
    GameObject& source = engine.CreateObject("template");
    source.AddComponent<Ticker>();
    source.SetActive(false);
    // The copy takes over the template's inactive state, so it needs a SetActive of its own, which
    // in turn leaves the template hidden.
    GameObject& copy = engine.Instantiate(source, nullptr);
    Frame();
    EXPECT_EQ(copy.GetComponent<Ticker>()->updates, 0);
    EXPECT_EQ(engine.FindFirstObjectOfType<Ticker>(), nullptr);
    copy.SetActive(true);
    Frame();
    EXPECT_EQ(copy.GetComponent<Ticker>()->updates, 1);
    EXPECT_EQ(engine.FindFirstObjectOfType<Ticker>(), copy.GetComponent<Ticker>());
    EXPECT_EQ(source.GetComponent<Ticker>()->updates, 0);
}

}  // namespace
}  // namespace pn
