// The drawing surface in a real engine: pointer events through the event system, the
// polyline and pencil marker, and the result published one frame after the release.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/FingerNav.h"
#include "drawing/LineDrawer.h"
#include "foundation/LayerConstants.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"

namespace pn {
namespace {

// Drives a LineDrawer with pointer events queued in an EventSystem and delivered as the engine
// steps on a virtual clock. The fixture builds a surface holding a correct area, a line and a
// pencil, and steps one frame before each test body. A press, its drags and the release then show
// up as points on the line and as the pencil's visibility, and the finished stroke lands in the
// published list one frame after the release. Tests must therefore step once more after a release
// before reading the result.
constexpr Vec2 kInArea{540, 960};       // over the correct area
constexpr Vec2 kOffArea{200, 700};      // on the surface, off the area
constexpr Vec2 kOffSurface{540, 1800};  // above the surface

// Matches on the prefix alone, so a result line with unexpected values is still counted.
size_t DrawResultLines(const LogCapture& log) {
    size_t count = 0;
    for (const std::string& text : log.Texts()) count += text.starts_with("draw result:") ? 1 : 0;
    return count;
}

class LineDrawerTest : public ::testing::Test {
protected:
    QuietLog quiet;
    Engine engine{WallClock::Virtual({}), 3};
    // Built from engine, so it has to be declared after it.
    EventSystem events{engine};
    LineDrawer* drawer = nullptr;
    LineRenderer* line = nullptr;
    GameObject* pencil = nullptr;
    std::vector<DrawResult> published;
    int framesToResult = -1;

    LineDrawerTest() {
        // Without this hook, submitted events would stay queued while the frames go by.
        engine.inputStep = [this] { events.ProcessQueued(); };
        GameObject& surface = Widget("Surface", {540, 960}, {1080, 1200}, nullptr);
        Widget("Area", kInArea, {200, 200}, &surface).layer = LayerNo::CORRECT_AREA;
        GameObject& stroke = engine.CreateObject("Stroke", &surface);
        line = &stroke.AddComponent<LineRenderer>();
        pencil = &engine.CreateObject("Pencil", &surface);
        drawer = &surface.AddComponent<LineDrawer>();
        // Both references are set before the first step, because the drawer already hides the
        // pencil during that frame.
        drawer->_lineRenderer = Ref<LineRenderer>(*line);
        drawer->_drawPencil = Ref<GameObject>(*pencil);
        engine.Step(kFrame);
        // Keeps a copy of each result, so the size of the list shows how often the drawer
        // published.
        drawer->OnDrawEnd().Subscribe([this](const DrawResult& r) { published.push_back(r); });
    }

    static constexpr double kFrame = 1.0 / 60;

    // Centre is a world position, so a child's place does not depend on its parent's. The surface
    // spans x 0 to 1080 and y 360 to 1560; the area spans x 440 to 640 and y 860 to 1060.
    GameObject& Widget(const char* name, Vec2 centre, Vec2 size, GameObject* parent) {
        GameObject& object = engine.CreateObject(name, parent);
        object.Transform().Place({0, 0}, {0, 0}, size);
        object.Transform().SetWorldPosition(centre);
        object.AddComponent<Image>();
        return object;
    }

    // One pointer event, delivered in the next frame's input step.
    void Pointer(PointerPhase phase, Vec2 at) {
        events.Submit({kMousePointerId, phase, at, at, false});
        engine.Step(kFrame);
    }
};

TEST_F(LineDrawerTest, StartHidesThePencil) {
    EXPECT_FALSE(pencil->ActiveSelf());
    EXPECT_EQ(LineDrawer::Singleton.Get(), drawer);
}

TEST_F(LineDrawerTest, PolylineFollowsTheStrokeAndVanishesAtTheReleaseBeforeTheResult) {
    LogCapture log;
    Pointer(PointerPhase::Move, kOffArea);  // enter
    Pointer(PointerPhase::Down, kOffArea);
    EXPECT_EQ(line->PositionCount(), 1);
    EXPECT_TRUE(pencil->ActiveSelf());
    Pointer(PointerPhase::Move, {kOffArea.x, kOffArea.y + 100});
    Pointer(PointerPhase::Move, kInArea);
    // One point from the press and one from each of the two drags.
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(pencil->Transform().WorldPosition(), kInArea);

    // The release frame: the line is gone and the marker hidden, nothing published yet.
    events.Submit({kMousePointerId, PointerPhase::Up, kInArea, kInArea, false});
    engine.Step(kFrame);
    EXPECT_EQ(line->PositionCount(), 0);
    EXPECT_FALSE(pencil->ActiveSelf());
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(DrawResultLines(log), 0u);

    engine.Step(kFrame);
    ASSERT_EQ(published.size(), 1u);
    const DrawResult& r = published.front();
    // The press, two drags and the release each count as a sample, although the line never showed
    // more than three points.
    EXPECT_EQ(r.TotalCount, 4);
    EXPECT_EQ(r.CorrectCount, 2);  // the last drag and the release
    EXPECT_EQ(log.Count("draw result:" + r.ToString()), 1u);

    // A further frame must not publish the same stroke again.
    engine.Step(kFrame);
    EXPECT_EQ(published.size(), 1u);
    EXPECT_EQ(DrawResultLines(log), 1u);
}

TEST_F(LineDrawerTest, TheFingerGuideStandsAsideWhileAStrokeIsUnderWay) {
    GameObject& pivot = engine.CreateObject("Guide");
    GameObject& finger = engine.CreateObject("Finger", &pivot);
    finger.Transform().anchoredPosition = {120, 0};
    pivot.AddComponent<FingerNav>().finger = Ref<GameObject>(finger);
    Pointer(PointerPhase::Move, kOffArea);  // hovering is not drawing
    Pointer(PointerPhase::Move, {kOffArea.x + 10, kOffArea.y});
    EXPECT_TRUE(finger.ActiveSelf());
    const float turning = pivot.Transform().rotation;
    EXPECT_NE(turning, 0);

    Pointer(PointerPhase::Down, kOffArea);
    Pointer(PointerPhase::Move, kInArea);
    EXPECT_TRUE(drawer->IsDrawing());
    EXPECT_FALSE(finger.ActiveSelf());
    // Read after a full drag frame, so the guide has already stopped and the next drag can be
    // compared exactly.
    const float held = pivot.Transform().rotation;
    Pointer(PointerPhase::Move, kOffArea);
    EXPECT_FLOAT_EQ(pivot.Transform().rotation, held) << "it stands still";

    Pointer(PointerPhase::Up, kOffArea);
    // A hover after the release gives the guide another frame in which to turn.
    Pointer(PointerPhase::Move, kInArea);
    EXPECT_FALSE(drawer->IsDrawing());
    EXPECT_TRUE(finger.ActiveSelf());
    EXPECT_NE(pivot.Transform().rotation, held) << "and turns again";
}

TEST_F(LineDrawerTest, LeavingHidesThePencilUntilTheNextPressAndSkipsOutsideSamples) {
    Pointer(PointerPhase::Move, kOffArea);
    Pointer(PointerPhase::Down, kOffArea);
    Pointer(PointerPhase::Move, kOffSurface);
    EXPECT_FALSE(drawer->IsIn());
    EXPECT_FALSE(pencil->ActiveSelf());
    // The sample above the surface adds no point, so only the press remains.
    EXPECT_EQ(line->PositionCount(), 1);
    const Vec2 back{kOffArea.x + 30, kOffArea.y + 40};
    // Coming back resumes the recording within the same stroke, but the pencil stays hidden
    // because there was no new press.
    Pointer(PointerPhase::Move, back);
    EXPECT_TRUE(drawer->IsIn());
    EXPECT_FALSE(pencil->ActiveSelf());
    EXPECT_EQ(line->PositionCount(), 2);
    Pointer(PointerPhase::Up, back);
    engine.Step(kFrame);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].TotalCount, 3);
    // The offset of 30 by 40 gives the square root of 900 + 1600, which is 50; the release at the
    // same spot adds nothing, nor does the trip outside.
    EXPECT_FLOAT_EQ(published[0].Distance, 50);
    EXPECT_FALSE(pencil->ActiveSelf());
}

TEST_F(LineDrawerTest, APressBeforeTheDeferredEndIsWhatTheEarlierResultDescribes) {
    Pointer(PointerPhase::Move, kInArea);
    Pointer(PointerPhase::Down, kInArea);
    Pointer(PointerPhase::Move, {kInArea.x + 60, kInArea.y});
    // Release and a new press in the same frame, before the deferred end runs.
    events.Submit({kMousePointerId, PointerPhase::Up, {kInArea.x + 60, kInArea.y}, {}, false});
    // Both events are queued before a single step, so the press is handled in the same input step
    // as the release.
    events.Submit({kMousePointerId, PointerPhase::Down, kOffArea, kOffArea, false});
    engine.Step(kFrame);
    engine.Step(kFrame);
    ASSERT_EQ(published.size(), 1u);
    // The first stroke had its samples at x 540 and 600, all inside the area, yet the result shows
    // one sample and no hits. That is the state after the new press at kOffArea restarted the
    // count.
    EXPECT_EQ(published[0], (DrawResult{1, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace pn
