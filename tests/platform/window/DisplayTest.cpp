// The display's event path: SDL mouse and touch events, scripted pointers, letterboxed
// window sizes, pause and resume, quit.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

// Journals down, drag and up with the world position each carries.
class StrokeJournal : public Component,
                      public IPointerDownHandler,
                      public IDragHandler,
                      public IPointerUpHandler,
                      public IPointerEnterHandler,
                      public IPointerExitHandler {
public:
    // Entries in order of arrival, such as "down@300,1020", so that two strokes can be compared as
    // plain lists.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Note("exit", e); }

private:
    // Uses the position of the raycast hit, not that of the pointer itself, so an event with
    // nothing under the pointer is noted as 0,0. Rounding to whole units hides the small float
    // differences between the pixel and the canvas routes.
    void Note(const char* what, const PointerEventData& e) {
        const Vec3 w = e.pointerCurrentRaycast.worldPosition;
        events.push_back(std::string(what) + "@" + std::to_string(std::lround(w.x)) + "," +
                         std::to_string(std::lround(w.y)));
    }
};

// Runs a headless display attached to an engine on a virtual clock. Tests put events into SDL's
// own queue or inject them through the display, and a frame of the engine then delivers them to
// the widgets. The engine is declared first, so it outlives the display attached to it.
class DisplayTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 5};
    std::unique_ptr<Display> display;

    void SetUp() override {
        // SDL's queue belongs to the whole process, so events left by an earlier test would
        // otherwise show up in this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        DisplayOptions options;
        options.headless = true;
        display = Display::Create(options);
        ASSERT_TRUE(display);
        display->Attach(engine);
    }
    void Frame() { engine.Step(1.0 / 60); }

    GameObject& Widget(const std::string& name, Vec2 centre, Vec2 size) {
        GameObject& object = engine.CreateObject(name);
        object.Transform().Place({0, 0}, centre, size);
        object.AddComponent<Image>();
        return object;
    }
    // Motion and button events keep their coordinates in different members of the event union,
    // hence the two branches. Fractions of a pixel are cut off.
    static void PushMouse(Uint32 type, Vec2 pixel) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(pixel.x);
            e.motion.y = static_cast<int>(pixel.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(pixel.x);
            e.button.y = static_cast<int>(pixel.y);
        }
        SDL_PushEvent(&e);
    }
    // SDL gives touch positions as fractions of the window, from 0 to 1, so the pixel is divided
    // by the output size. The ids stay the same from call to call, which makes successive events
    // one finger's stroke.
    void PushFinger(Uint32 type, Vec2 pixel) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 77;
        e.tfinger.fingerId = 3;
        e.tfinger.x = pixel.x / static_cast<float>(display->Viewport().OutputWidth());
        e.tfinger.y = pixel.y / static_cast<float>(display->Viewport().OutputHeight());
        SDL_PushEvent(&e);
    }
};

TEST_F(DisplayTest, ClicksLandOnTheRightWidgetInALetterboxedWindow) {
    display->Resize(900, 960);  // the canvas is 540 wide in the middle, bars of 180 on each side
    Button& button = Widget("button", {900, 1700}, {200, 200}).AddComponent<Button>();
    int clicks = 0;
    button.OnClickAsObservable().Subscribe([&](const Unit&) { ++clicks; });

    const Vec2 pixel = display->Viewport().CanvasToPixel({900, 1700});
    // The canvas is shown at half size: x is the left bar of 180 plus 900 / 2. Pixels count down
    // from the top while the canvas counts up from the bottom, so y is (1920 - 1700) / 2 = 110.
    EXPECT_EQ(pixel, (Vec2{180 + 450, 110}));
    PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
    PushMouse(SDL_MOUSEBUTTONUP, pixel);
    // Press and release wait in the queue together, and this one frame has to handle both for the
    // click to count.
    Frame();
    EXPECT_EQ(clicks, 1);
    // The same pixel distance from the window's left edge, unletterboxed, misses.
    PushMouse(SDL_MOUSEBUTTONDOWN, {450, 110});
    PushMouse(SDL_MOUSEBUTTONUP, {450, 110});
    Frame();
    EXPECT_EQ(clicks, 1);
    const EventSystem& events = *display->Events();
    // Pixel 450 maps to canvas x 540, while the button spans 800 to 1000, which is why the second
    // press missed.
    EXPECT_NEAR(events.Pointer(kMousePointerId)->position.x, (450 - 180) * 2, 1e-3);
}

TEST_F(DisplayTest, AScriptedStrokeGivesTheSameEventsAsRealTouchInput) {
    // The pad spans x 140 to 940 and y 560 to 1360. The stroke's last point has x 1000 and so
    // leaves it, with the press still held.
    StrokeJournal& journal = Widget("pad", {540, 960}, {800, 800}).AddComponent<StrokeJournal>();
    const std::vector<Vec2> stroke = {
        {300, 900}, {400, 950}, {520, 1010}, {700, 1200}, {1000, 1000}};  // top-left
    // PushFinger wants pixels, whereas InjectPointer below takes the top-left points as they are.
    // The inner conversion flips y, so 900 from the top becomes 1020 from the bottom.
    auto toPixel = [&](Vec2 topLeft) {
        return display->Viewport().CanvasToPixel(CanvasViewport::TopLeftToCanvas(topLeft));
    };

    for (size_t i = 0; i < stroke.size(); ++i) {
        PushFinger(i == 0 ? SDL_FINGERDOWN : SDL_FINGERMOTION, toPixel(stroke[i]));
        Frame();
    }
    PushFinger(SDL_FINGERUP, toPixel(stroke.back()));
    Frame();
    // Takes the touch events out and leaves the journal empty for the scripted run.
    const std::vector<std::string> real = std::exchange(journal.events, {});

    for (size_t i = 0; i < stroke.size(); ++i) {
        display->InjectPointer(i == 0 ? PointerPhase::Down : PointerPhase::Move, stroke[i]);
        Frame();
    }
    display->InjectPointer(PointerPhase::Up, stroke.back());
    Frame();

    // Equality alone would pass if both routes were wrong in the same way, so the touch result is
    // also held against a fixed list. In it the pad goes on getting drag and up after the exit,
    // because it took the press.
    EXPECT_EQ(journal.events, real);
    // Off every widget there is no raycast hit, so the last events carry no world position.
    EXPECT_EQ(real,
              (std::vector<std::string>{"enter@300,1020", "down@300,1020", "drag@400,970", "drag@520,910",
                                        "drag@700,720", "exit@0,0", "drag@0,0", "up@0,0"}));
}

TEST_F(DisplayTest, MouseDragDeliversTheSameStrokeAsTouch) {
    StrokeJournal& journal = Widget("pad", {540, 960}, {800, 800}).AddComponent<StrokeJournal>();
    auto px = [&](Vec2 canvas) { return display->Viewport().CanvasToPixel(canvas); };
    // A mouse can hover, so it is moved onto the pad before the press; enter must still come ahead
    // of down within the same frame.
    PushMouse(SDL_MOUSEMOTION, px({300, 1020}));
    PushMouse(SDL_MOUSEBUTTONDOWN, px({300, 1020}));
    Frame();
    PushMouse(SDL_MOUSEMOTION, px({400, 970}));
    Frame();
    PushMouse(SDL_MOUSEBUTTONUP, px({400, 970}));
    Frame();
    // Releasing where the last drag ended adds no second drag, and no exit follows as the pointer
    // is still over the pad.
    EXPECT_EQ(journal.events,
              (std::vector<std::string>{"enter@300,1020", "down@300,1020", "drag@400,970", "up@400,970"}));
}

TEST_F(DisplayTest, MinimiseAndRestorePauseAndResumeAndQuitEndsThePump) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_TRUE(engine.IsPaused());
    // SDL copies an event when it is pushed, so the same variable can be changed and sent again.
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    // The engine is paused during this frame, so the display has to go on reading events while
    // paused, or the restore would never be noticed.
    Frame();
    EXPECT_FALSE(engine.IsPaused());

    // With no quit waiting the pump reports true, which ties the false below to the quit event. It
    // is called directly here because Frame does not hand back its result.
    EXPECT_TRUE(display->PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(display->PumpEvents());
    EXPECT_TRUE(display->QuitRequested());
}

}  // namespace
}  // namespace pn
