// The front end: a resizable window (540 x 960 unless told otherwise) showing the
// 1080 x 1920 canvas scaled and letterboxed, or, headless, SDL's offscreen video driver
// with the software renderer drawing into memory, the same pixels with no window. It
// pumps SDL events (mouse, touch, minimise and restore as application pause and resume,
// quit) into the engine's input step, draws the scene in the render step, reads frames
// back and writes screenshots. Scripted pointer input enters SDL's event queue as touch
// events, so it takes exactly the path real input takes.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Picture.h"
#include "platform/ui/EventSystem.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace pn {

class Engine;
class Renderer;
class CanvasViewport;

struct DisplayOptions {
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string title = "PaletteNest";
    bool vsync = true;
    // What the canvas shows where nothing is drawn; the letterbox bars are black unless
    // the scene holds a LetterboxTone.
    Color background = Color::FromHex(0xF4EFE6FF);
    // Headless runs draw only the frames someone reads (screenshots, frame captures).
    std::optional<bool> renderEveryFrame;
    // Called once SDL's video has started, before the window and its renderer are made, which
    // take tens of milliseconds: the time to start work of one's own on another thread. Not
    // sooner: once a process has a second thread, every character the X library reads from its
    // keyboard tables through stdio takes a lock, which made SDL's start some 5 ms slower.
    std::function<void()> whileOpening;
};

class Display {
public:
    // Null, after one error line, when SDL cannot give a window or a renderer.
    static std::unique_ptr<Display> Create(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Takes over ENGINE's input and render steps and becomes the current screen.
    void Attach(Engine& engine);
    void Detach();
    Engine* AttachedEngine() const { return _engine; }

    // Handles every waiting SDL event; false once the user asked to quit.
    bool PumpEvents();
    bool QuitRequested() const { return _quit; }

    // A finger event at a canvas point given from the top-left corner, y down (script
    // coordinates), queued in SDL like a touch screen's; delivered at the next input step.
    void InjectPointer(PointerPhase phase, Vec2 canvasTopLeft);

    // Writes the next rendered frame as PNG; false when the path cannot be written.
    bool RequestScreenshot(const std::filesystem::path& file);
    // Draws the scene as it stands and writes it as PNG at once.
    bool WriteScreenshotNow(const std::filesystem::path& file);
    // The finished frame (drawn now if this frame has not been drawn yet).
    PictureRef CaptureFrame();

    // Draws the scene into the back buffer.
    void RenderFrame();
    void Present();

    bool IsHeadless() const { return _options.headless; }
    const DisplayOptions& Options() const { return _options; }
    const CanvasViewport& Viewport() const;
    Renderer& GetRenderer() { return *_renderer; }
    EventSystem* Events() { return _events.get(); }
    // Changes the window (or the headless output) to WIDTH x HEIGHT pixels.
    void Resize(int width, int height);

private:
    explicit Display(const DisplayOptions& options);
    bool Open();
    void HandleEvent(const SDL_Event& event);
    void Pointer(int id, PointerPhase phase, Vec2 windowPoint, bool touch);
    Vec2 WindowToPixel(Vec2 windowPoint) const;
#ifdef __EMSCRIPTEN__
    static int WatchPageVisibility(void* self, SDL_Event* event);
#endif

    DisplayOptions _options;
    bool _sdlStarted = false;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // headless output
    std::unique_ptr<Renderer> _renderer;
    Engine* _engine = nullptr;
    std::unique_ptr<EventSystem> _events;
    bool _quit = false;
    bool _minimised = false;
    bool _presented = false;  // a window's first frame is logged
    int64_t _renderedFrame = -1;
    std::vector<std::filesystem::path> _pendingScreenshots;
};

// The windowed main loop: real frame times, vsync (or about 60 frames a second without
// it), no frames while minimised, and a shutdown when the window is closed. Returns 0.
// In a browser the page's animation frames drive the loop instead and this returns at once,
// the loop going on after it; RUN holds everything the loop uses (ENGINE and DISPLAY among
// it) and is let go when the loop ends.
int RunWindowed(Engine& engine, Display& display, std::shared_ptr<void> run = nullptr);

}  // namespace pn
