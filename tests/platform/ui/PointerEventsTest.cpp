// Pointer event delivery: presses, drags across borders, clicks and buttons.
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace pn {
namespace {

using test::Events;
using test::PointerJournal;
using test::UiTestScene;
using Names = std::vector<std::string>;

class PointerEventsTest : public ::testing::Test {
protected:
    // Declared before scene, so it is destroyed after it and outlives the components that write to
    // it.
    std::vector<std::string> journal;
    UiTestScene scene;

    // Every surface writes to the one journal, so a test can check the order of events across
    // widgets and not just within each. Entries read "name.event@x,y".
    GameObject& Surface(const std::string& name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject& object = scene.Widget(name, centre, size, parent).GetGameObject();
        object.AddComponent<PointerJournal>(journal);
        return object;
    }
};

// Surface a covers x from 100 to 300 and b from 300 to 500, so the pointer goes a, a, b, a. On a
// crossing, the exit from the old widget comes first, then the enter on the new one, then the
// drag, which stays with a because a took the press.
TEST_F(PointerEventsTest, DragCrossingBordersEntersAndExitsWhileThePressedWidgetKeepsTheDrag) {
    Surface("a", {200, 500}, {200, 200});
    Surface("b", {400, 500}, {200, 200});
    scene.Pointer(PointerPhase::Down, {150, 500}, 0, true);
    scene.Pointer(PointerPhase::Move, {250, 500}, 0, true);  // still over a
    scene.Pointer(PointerPhase::Move, {350, 500}, 0, true);  // over b
    scene.Pointer(PointerPhase::Move, {250, 510}, 0, true);  // back over a
    // The click still comes after a drag, since the release is over the pressed widget. The
    // closing exit belongs to a pointer sent with these last two arguments; the mouse events
    // submitted in a later test end without one.
    scene.Pointer(PointerPhase::Up, {250, 510}, 0, true);
    EXPECT_EQ(journal, (Names{"a.enter@150,500", "a.down@150,500", "a.begin@250,500", "a.drag@250,500",
                              "a.exit@350,500", "b.enter@350,500", "a.drag@350,500", "b.exit@250,510",
                              "a.enter@250,510", "a.drag@250,510", "a.up@250,510", "a.click@250,510",
                              "a.end@250,510", "a.exit@250,510"}));
}

TEST_F(PointerEventsTest, MovingOntoAChildDoesNotLeaveTheParent) {
    GameObject& parent = Surface("parent", {500, 500}, {400, 400});
    Surface("child", {500, 500}, {100, 100}, &parent);
    // (350, 350) lies in the parent, which spans 300 to 700, but outside the child, which spans
    // 450 to 550.
    scene.Move({350, 350});
    scene.Move({500, 500});
    scene.Move({350, 350});
    // The parent is entered once and not left: a pointer over a child still counts as over its
    // parent, so going back logs only the child's exit.
    EXPECT_EQ(Events(journal), (Names{"parent.enter", "child.enter", "child.exit"}));
}

TEST_F(PointerEventsTest, DragsWaitForTheThresholdAndEveryDragCarriesItsWorldPosition) {
    Surface("pad", {500, 500}, {400, 400});
    scene.events.dragThreshold = 10;
    scene.Down({500, 500});
    scene.Move({505, 500});  // under the threshold: no drag yet
    // The distance is measured from the press: 512 is 12 away from 500 and passes the threshold of
    // 10, though it is only 7 from the previous move. Begin and the first drag both carry 512, not
    // the point where the threshold was crossed.
    scene.Move({512, 500});
    scene.Move({530, 520});
    EXPECT_EQ(journal, (Names{"pad.enter@500,500", "pad.down@500,500", "pad.begin@512,500",
                              "pad.drag@512,500", "pad.drag@530,520"}));
}

TEST_F(PointerEventsTest, SeveralMovesInOneFrameGiveOneDragAtTheLastPlace) {
    Surface("pad", {500, 500}, {400, 400});
    // With no threshold to wait for, any missing drag is due to the merging of moves and not to a
    // short distance.
    scene.events.dragThreshold = 0;
    // Submit only queues, and nothing is delivered until ProcessQueued. The moves to 420 and 440
    // therefore leave no entry: the drag begins at 460, while the press keeps its own place at
    // 400.
    scene.events.Submit({kMousePointerId, PointerPhase::Down, {400, 500}, {}, false});
    scene.events.Submit({kMousePointerId, PointerPhase::Move, {420, 500}, {}, false});
    scene.events.Submit({kMousePointerId, PointerPhase::Move, {440, 500}, {}, false});
    scene.events.Submit({kMousePointerId, PointerPhase::Move, {460, 500}, {}, false});
    scene.events.Submit({kMousePointerId, PointerPhase::Up, {460, 500}, {}, false});
    scene.events.ProcessQueued();
    EXPECT_EQ(journal, (Names{"pad.enter@400,500", "pad.down@400,500", "pad.begin@460,500",
                              "pad.drag@460,500", "pad.up@460,500", "pad.click@460,500", "pad.end@460,500"}));
}

TEST_F(PointerEventsTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    struct Case {
        const char* what;
        std::vector<std::pair<PointerPhase, Vec2>> input;
        int clicks;
    };
    // Button a spans x from 100 to 300 and b from 500 to 700, both with y from 400 to 600, so
    // (900, 900) is on neither.
    const Vec2 onA{200, 500}, onB{600, 500}, nowhere{900, 900};
    const Case cases[] = {
        {"press and release on it", {{PointerPhase::Down, onA}, {PointerPhase::Up, onA}}, 1},
        {"release on another button", {{PointerPhase::Down, onA}, {PointerPhase::Up, onB}}, 0},
        {"release off every button", {{PointerPhase::Down, onA}, {PointerPhase::Up, nowhere}}, 0},
        {"press elsewhere, release on it", {{PointerPhase::Down, nowhere}, {PointerPhase::Up, onA}}, 0},
        {"leave and come back before release",
         {{PointerPhase::Down, onA},
          {PointerPhase::Move, onB},
          {PointerPhase::Move, onA},
          {PointerPhase::Up, onA}},
         1},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps a press or hover from one case out of the next.
        UiTestScene local;
        Button& a = local.Widget("a", onA, {200, 200}).GetGameObject().AddComponent<Button>();
        local.Widget("b", onB, {200, 200}).GetGameObject().AddComponent<Button>();
        int clicks = 0;
        // Only clicks on a are counted. In the case that wanders over b and comes back, the count
        // is still 1: the places of press and release decide, not the path between them.
        a.OnClickAsObservable().Subscribe([&](const Unit&) { ++clicks; });
        for (const auto& [phase, at] : c.input) local.Pointer(phase, at);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(PointerEventsTest, NonInteractableButtonIgnoresClicksAndShowsItsDisabledLook) {
    Image& image = scene.Widget("button", {500, 500}, {200, 100});
    Button& button = image.GetGameObject().AddComponent<Button>();
    // Two counters, because a click is reported both through the observable and through the
    // listener, and each must fire once.
    int clicks = 0, listened = 0;
    button.OnClickAsObservable().Subscribe([&](const Unit&) { ++clicks; });
    button.OnClick().Subscribe([&] { ++listened; });

    button.SetInteractable(false);
    // The tint is checked straight after the call, with no frame in between, so SetInteractable
    // has to apply it at once.
    EXPECT_EQ(image.stateTint, button.disabledColor);
    scene.Down({500, 500});
    EXPECT_FALSE(button.IsPressed());
    scene.Up({500, 500});
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    scene.Down({500, 500});
    EXPECT_EQ(image.stateTint, button.pressedColor);
    scene.Up({500, 500});
    // The total is 1, not 2: the press made while the button was disabled is dropped, not
    // delivered once it is enabled.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(listened, 1);
}

TEST_F(PointerEventsTest, DraggingAButtonInsideAScrollViewScrollsInsteadOfClicking) {
    Image& view = scene.Widget("view", {500, 500}, {400, 400});
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    GameObject& content = scene.engine.CreateObject("content", &view.GetGameObject());
    // The content is 1200 high in a view of 400, which leaves 800 to scroll, so the drag below is
    // not stopped by an end.
    content.Transform().Place({0.5f, 1}, {0, 0}, {400, 1200}, {0.5f, 1});
    scroll.content = content;
    Button& item =
        scene.Widget("item", {500, 600}, {200, 100}, &content).GetGameObject().AddComponent<Button>();
    int clicks = 0;
    item.OnClickAsObservable().Subscribe([&](const Unit&) { ++clicks; });

    scene.Down({500, 600});
    EXPECT_TRUE(item.IsPressed());
    scene.Move({500, 650});
    EXPECT_FALSE(item.IsPressed());  // the press became the scroll view's drag
    // The drag began at 650, so moving to 700 scrolls by 50; counted from the press at 600 it
    // would be 100.
    scene.Move({500, 700});
    scene.Up({500, 700});
    EXPECT_EQ(clicks, 0);
    // The drag counts from where it began (past the threshold), not from the press.
    EXPECT_FLOAT_EQ(content.Transform().anchoredPosition.y, 50);
}

TEST_F(PointerEventsTest, AHandlerThatDestroysItsObjectEndsThePressSafely) {
    // Destroys its own object while the press is being delivered to it, leaving the event system
    // with a pressed widget that is about to go.
    class DestroyOnDown : public Component, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { GetGameObject().Destroy(); }
    };
    Image& image = scene.Widget("doomed", {500, 500}, {100, 100});
    image.GetGameObject().AddComponent<DestroyOnDown>();
    scene.Down({500, 500});
    scene.Frame();  // the object goes at the end of this frame
    // The pointer is still down, so this move and the release come when the widget that took the
    // press no longer exists; neither may reach for it.
    scene.Move({520, 500});
    scene.Up({520, 500});
    EXPECT_EQ(scene.engine.Find("doomed"), nullptr);
}

}  // namespace
}  // namespace pn
