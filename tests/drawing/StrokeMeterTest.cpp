// Sample counting of one stroke: press, drags inside the surface, release, enter and exit.
#include <gtest/gtest.h>

#include <vector>

#include "drawing/StrokeMeter.h"

namespace pn {
namespace {

// Replays scripted pointer events into a StrokeMeter and compares the resulting counts, length and
// box. Play turns each Event into the matching call, so the table can describe strokes without an
// engine or a drawing surface. Enter and Exit decide whether drags and the release are stored as
// samples, while Press starts a stroke in either case. The last test looks at the stored positions
// and their depth.
enum class Kind { Enter, Exit, Press, Drag, Release };

// The defaults let Enter and Exit be written as a kind alone; their coordinates are never read.
struct Event {
    Kind kind;
    float x = 0;
    float y = 0;
    bool over = false;  // the correct area is under the pointer
};

DrawResult Play(StrokeMeter& meter, const std::vector<Event>& events) {
    for (const Event& e : events) {
        switch (e.kind) {
            case Kind::Enter:
                meter.Enter();
                break;
            case Kind::Exit:
                meter.Exit();
                break;
            case Kind::Press:
                meter.Press({e.x, e.y}, e.over);
                break;
            case Kind::Drag:
                meter.Drag({e.x, e.y}, e.over);
                break;
            case Kind::Release:
                // Release takes its own depth as a third coordinate, while presses and drags pass
                // only x and y.
                meter.Release({e.x, e.y, 0}, e.over);
                break;
        }
    }
    return meter.Result();
}

TEST(StrokeMeter, CountsTable) {
    struct Case {
        const char* name;
        std::vector<Event> events;
        DrawResult expected;
    };
    // Expected values are total, correct, length, width and height. In the box case the drags run
    // 30 + 30 + 70 + 70 = 200, with x from 20 to 90 and y from 10 to 80. A release outside the
    // surface adds no sample but can still count as correct, so the correct count can exceed the
    // total.
    const Case cases[] = {
        {"tap released inside counts press and release",
         {{Kind::Enter}, {Kind::Press, 10, 10, true}, {Kind::Release, 10, 10, true}},
         {2, 2, 0, 0, 0}},
        {"tap released after leaving: one sample, the release test still counts",
         {{Kind::Enter}, {Kind::Press, 10, 10, true}, {Kind::Exit}, {Kind::Release, 10, 10, true}},
         {1, 2, 0, 0, 0}},
        {"press outside the surface still starts the stroke",
         {{Kind::Press, 10, 10, false}, {Kind::Drag, 40, 50, true}, {Kind::Release, 40, 50, true}},
         {1, 1, 0, 0, 0}},
        {"leaving skips samples and the distance jumps straight to the re-entry",
         {{Kind::Enter},
          {Kind::Press, 0, 0, true},
          {Kind::Drag, 3, 4, true},
          {Kind::Exit},
          {Kind::Drag, 500, 900, false},
          {Kind::Enter},
          {Kind::Drag, 6, 8, false},
          {Kind::Release, 6, 8, true}},
         {4, 3, 10, 6, 8}},
        {"the release sample never widens the box or adds length",
         {{Kind::Enter},
          {Kind::Press, 0, 0, false},
          {Kind::Drag, 10, 0, true},
          {Kind::Release, 800, 900, true}},
         {3, 2, 10, 10, 0}},
        {"box spans the smallest and largest press and drag coordinates",
         {{Kind::Enter},
          {Kind::Press, 50, 50, true},
          {Kind::Drag, 20, 50, true},
          {Kind::Drag, 20, 80, true},
          {Kind::Drag, 90, 80, true},
          {Kind::Drag, 90, 10, true},
          {Kind::Release, 90, 10, false}},
         {6, 5, 200, 70, 70}},
        {"a drag before any press is ignored", {{Kind::Enter}, {Kind::Drag, 5, 5, true}}, {0, 0, 0, 0, 0}},
        {"a new press clears the last stroke",
         {{Kind::Enter},
          {Kind::Press, 0, 0, true},
          {Kind::Drag, 0, 300, true},
          {Kind::Release, 0, 300, true},
          {Kind::Press, 7, 7, false}},
         {1, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh meter, so neither the inside flag nor the last stroke carries
        // over.
        StrokeMeter meter;
        const DrawResult r = Play(meter, c.events);
        EXPECT_EQ(r, c.expected) << c.name << ": " << r.ToString();
    }
}

TEST(StrokeMeter, SamplesTakeTheDrawersDepthButTheReleaseKeepsItsOwn) {
    StrokeMeter meter;
    meter.SetSelfZ(-2);
    meter.Enter();
    meter.Press({1, 2}, false);
    // The return value tells whether the drag was taken as a sample; after the Exit below, the
    // same call gives false.
    EXPECT_TRUE(meter.Drag({4, 6}, false));
    meter.Release({4, 6, 9}, false);
    const std::vector<Vec3> expected{{1, 2, -2}, {4, 6, -2}, {4, 6, 9}};
    EXPECT_EQ(meter.Positions(), expected);
    // Press to drag is 3 by 4, so the length is 5; the release's jump in depth from -2 to 9 adds
    // nothing.
    EXPECT_FLOAT_EQ(meter.Result().Distance, 5);
    meter.Exit();
    EXPECT_FALSE(meter.Drag({100, 100}, true));
}

}  // namespace
}  // namespace pn
