// SDL window or offscreen output, event pump and frame drawing.
#include "platform/window/Display.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/DrawingLibraries.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/SceneRenderer.h"

namespace pn {
namespace {

// The touch device scripted fingers come from; real devices have their own ids.
constexpr SDL_TouchID kScriptTouchId = 0x5C41;
// Scripted events share this one id, so a press, its moves and its release count as the same
// pointer.
constexpr SDL_FingerID kScriptFingerId = 0;

}  // namespace

Display::Display(const DisplayOptions& options) : _options(options) {}

// When opening fails, the destructor releases whatever Open had made by then.
std::unique_ptr<Display> Display::Create(const DisplayOptions& options) {
    std::unique_ptr<Display> display(new Display(options));
    if (!display->Open()) return nullptr;
    return display;
}

// Each failure logs one line and returns at once, leaving what was made in the members for the
// destructor. The order matters: hints, SDL's video, the caller's own work, then the output and
// its renderer.
bool Display::Open() {
    if (_options.width <= 0 || _options.height <= 0) {
        Log::Error("display size must be positive, not " + std::to_string(_options.width) + "x" +
                   std::to_string(_options.height));
        return false;
    }
    // SDL reads the driver hint when video starts, so it is set before that, and left alone when
    // video is already running.
    if (_options.headless && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Keeps SDL from making finger events out of the mouse, which would report one click twice.
    // HandleEvent drops the opposite kind, mouse events made from touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("display cannot start: ") + SDL_GetError());
        return false;
    }
    // Set only after success, so the destructor's quit matches a start that really happened; SDL
    // counts the starts of each subsystem.
    _sdlStarted = true;
    // SDL_image and SDL_ttf load beside the window and its renderer, which take far longer, so
    // the first frame finds them ready (platform/render/DrawingLibraries.h).
    const DrawingLibrariesLoading drawingLibraries;
    if (_options.whileOpening) _options.whileOpening();

    SDL_Renderer* native = nullptr;
    if (_options.headless) {
        _surface =
            SDL_CreateRGBSurfaceWithFormat(0, _options.width, _options.height, 32, SDL_PIXELFORMAT_RGBA32);
        // The software renderer draws straight into the surface's pixels, so the surface has to
        // outlive it.
        if (_surface) native = SDL_CreateSoftwareRenderer(_surface);
    } else {
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _options.width, _options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            Log::Error(std::string("window cannot be opened: ") + SDL_GetError());
            return false;
        }
        const Uint32 vsync = _options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
        native = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | vsync);
        if (!native) native = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!native) {
        Log::Error(std::string("renderer cannot be created: ") + SDL_GetError());
        return false;
    }
    _renderer = std::make_unique<Renderer>(native, _surface);
#ifdef __EMSCRIPTEN__
    // A hidden page gets no animation frames, so the pause cannot wait for the next frame's
    // event pump: it is applied as the page reports it, before the browser stops the loop.
    SDL_AddEventWatch(&Display::WatchPageVisibility, this);
#endif
    return true;
}

#ifdef __EMSCRIPTEN__
// SDL calls a watch as the event is added to the queue, not when it is polled, which is why this
// works with the loop stopped. SDL ignores a watch's return value.
int Display::WatchPageVisibility(void* self, SDL_Event* event) {
    auto* display = static_cast<Display*>(self);
    if (!display->_engine) return 0;
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN)
        display->_engine->SetPaused(true);
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SHOWN)
        display->_engine->SetPaused(false);
    if (event->type == SDL_APP_TERMINATING) display->_engine->SetPaused(true);
    return 0;
}
#endif

// Goes backwards through Open: the engine's callbacks into this object first, then the renderer,
// then the surface or window it draws to, and SDL's video last.
Display::~Display() {
#ifdef __EMSCRIPTEN__
    SDL_DelEventWatch(&Display::WatchPageVisibility, this);
#endif
    Detach();
    _renderer.reset();
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The steps and screen functions capture this display, so they hold only until Detach clears them.
// A display serves one engine at a time; attaching another lets the first go.
void Display::Attach(Engine& engine) {
    Detach();
    _engine = &engine;
    _events = std::make_unique<EventSystem>(engine);
    // Pumping queues the pointer events and ProcessQueued then delivers them, so input that has
    // arrived by now takes effect in this same step.
    engine.inputStep = [this] {
        PumpEvents();
        _events->ProcessQueued();
    };
    engine.renderStep = [this] {
        // Unless the option says otherwise, a window draws each frame, while a headless run draws
        // only when a screenshot is waiting.
        const bool everyFrame = _options.renderEveryFrame.value_or(!_options.headless);
        if (everyFrame || !_pendingScreenshots.empty()) RenderFrame();
    };
    // The viewport is looked up at each call because a headless Resize replaces the renderer; a
    // pointer stored here would dangle.
    Screen::Attach([this] { return &Viewport(); }, [this] { return CaptureFrame(); });
}

// Does nothing without an engine, so it can be called repeatedly, as after RunWindowed and again
// in the destructor. It writes to the engine, which must therefore still exist while attached.
void Display::Detach() {
    if (!_engine) return;
    _engine->inputStep = nullptr;
    _engine->renderStep = nullptr;
    _engine = nullptr;
    _events.reset();
    Screen::Attach(nullptr, nullptr);
}

const CanvasViewport& Display::Viewport() const {
    return _renderer->Viewport();
}

// Window coordinates and output pixels differ on high-density screens: with a 540 wide window and
// a 1080 wide output, x 100 becomes 200. Headless points are pixels already and pass unchanged.
Vec2 Display::WindowToPixel(Vec2 windowPoint) const {
    if (!_window) return windowPoint;
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    const CanvasViewport& v = Viewport();
    if (w <= 0 || h <= 0) return windowPoint;
    return {windowPoint.x * static_cast<float>(v.OutputWidth()) / static_cast<float>(w),
            windowPoint.y * static_cast<float>(v.OutputHeight()) / static_cast<float>(h)};
}

// Submits the point in both canvas units and output pixels. Without an attached engine there is no
// event system and the event is dropped.
void Display::Pointer(int id, PointerPhase phase, Vec2 windowPoint, bool touch) {
    if (!_events) return;
    const Vec2 pixel = WindowToPixel(windowPoint);
    _events->Submit({id, phase, Viewport().PixelToCanvas(pixel), pixel, touch});
}

bool Display::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    return !_quit;
}

void Display::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            _quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (_engine) _engine->SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (_engine) _engine->SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _renderer->UpdateOutputSize();
            // The flag remembers that minimising made the pause. SDL also reports a window as
            // shown when it was never minimised, and that must not lift a pause set elsewhere.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !_minimised) {
                _minimised = true;
                if (_engine) _engine->SetPaused(true);
            }
            if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN) &&
                _minimised) {
                _minimised = false;
                if (_engine) _engine->SetPaused(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A mouse event that SDL made from a touch is skipped, since the finger event itself
            // arrives too.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            Pointer(kMousePointerId,
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, false);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Pointer(kMousePointerId, PointerPhase::Move,
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, false);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the window (of the output when headless).
            Vec2 size{static_cast<float>(Viewport().OutputWidth()),
                      static_cast<float>(Viewport().OutputHeight())};
            Vec2 point{event.tfinger.x * size.x, event.tfinger.y * size.y};
            // Pointer expects window coordinates and scales them to pixels itself, so the fraction
            // is taken of the window's size here: 0.5 of a 540 wide window is 270, which becomes
            // 540 in a 1080 wide output.
            if (_window) {
                int w = 0, h = 0;
                SDL_GetWindowSize(_window, &w, &h);
                point = {event.tfinger.x * static_cast<float>(w), event.tfinger.y * static_cast<float>(h)};
            }
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            Pointer(static_cast<int>(event.tfinger.fingerId), phase, point, true);
            break;
        }
        default:
            break;
    }
}

// Runs the finger mapping of HandleEvent backwards: canvas point to pixel, then to a fraction of
// the output. In a 540 wide output pixel 270 is sent as 0.5 and comes out as 270 again.
void Display::InjectPointer(PointerPhase phase, Vec2 canvasTopLeft) {
    const Vec2 pixel = Viewport().CanvasToPixel(CanvasViewport::TopLeftToCanvas(canvasTopLeft));
    SDL_Event event{};
    event.type = phase == PointerPhase::Down   ? SDL_FINGERDOWN
                 : phase == PointerPhase::Move ? SDL_FINGERMOTION
                                               : SDL_FINGERUP;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = kScriptTouchId;
    event.tfinger.fingerId = kScriptFingerId;
    event.tfinger.x = pixel.x / static_cast<float>(Viewport().OutputWidth());
    event.tfinger.y = pixel.y / static_cast<float>(Viewport().OutputHeight());
    event.tfinger.pressure = phase == PointerPhase::Up ? 0.0f : 1.0f;
    if (SDL_PushEvent(&event) < 0)
        Log::Error(std::string("pointer event cannot be queued: ") + SDL_GetError());
}

void Display::RenderFrame() {
    if (!_engine) return;
    RenderScene(*_engine, *_renderer, _options.background);
    // Lets CaptureFrame tell whether the current frame has been drawn already.
    _renderedFrame = _engine->Time().frameCount;
    // The exchange empties the list as it is taken, so each request is written once.
    for (const auto& file : std::exchange(_pendingScreenshots, {})) _renderer->WritePng(file);
    _renderer->EndFrame();
}

void Display::Present() {
    _renderer->Present();
    // Start-up is timed to this line (scripts/measure-startup.sh).
    if (_window && !std::exchange(_presented, true)) Log::Info("First frame presented");
}

// The path is checked now because the write comes later, in RenderFrame, where the caller gets no
// result. A path without a folder is accepted; one ending in a slash has no file name and is
// refused.
bool Display::RequestScreenshot(const std::filesystem::path& file) {
    std::error_code error;
    const auto folder = file.parent_path();
    if (file.filename().empty() || (!folder.empty() && !std::filesystem::is_directory(folder, error))) {
        Log::Error("screenshot cannot be written: " + file.string());
        return false;
    }
    _pendingScreenshots.push_back(file);
    return true;
}

bool Display::WriteScreenshotNow(const std::filesystem::path& file) {
    // This draw also writes any screenshots that are waiting. Without an engine the renderer's
    // present contents are written.
    if (_engine) RenderFrame();
    return _renderer->WritePng(file);
}

PictureRef Display::CaptureFrame() {
    // The stamp starts at -1, so even frame 0 is drawn before its first capture.
    if (_engine && _renderedFrame != _engine->Time().frameCount) RenderFrame();
    return _renderer->ReadFrame();
}

void Display::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (_window) {
        SDL_SetWindowSize(_window, width, height);
        _renderer->UpdateOutputSize();
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* native = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    // The new surface and renderer are complete before the old ones are touched, so a failure
    // leaves the present output working.
    if (!native) {
        Log::Error(std::string("display cannot be resized: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // Assigning lets the old renderer go first; only then can the surface it drew into be freed.
    _renderer = std::make_unique<Renderer>(native, surface);
    SDL_FreeSurface(_surface);
    _surface = surface;
    _options.width = width;
    _options.height = height;
}

#ifndef __EMSCRIPTEN__
int RunWindowed(Engine& engine, Display& display, std::shared_ptr<void> /*run*/) {
    if (display.AttachedEngine() != &engine) display.Attach(engine);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Quit is noticed when the engine's input step pumps events, so the frame under way is still
    // finished and presented before the loop ends.
    while (!display.QuitRequested()) {
        if (engine.IsPaused()) {
            // Minimised: no frames, just wait for the restore.
            SDL_WaitEventTimeout(nullptr, 100);
            display.PumpEvents();
            // Restarting the clock keeps the paused time out of the next frame's length.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a debugger, a dragged window) counts as a tenth of a second.
        const double dt = std::min(static_cast<double>(now - last) / frequency, 0.1);
        last = now;
        engine.Step(dt);
        display.Present();
        if (!display.Options().vsync) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            // Sleeps for the rest of a sixtieth of a second, cut to whole milliseconds: after 4 ms
            // of work 12.67 remain and the delay is 12.
            if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
        }
    }
    // The engine shuts down while the display is still attached, and only then are its steps
    // cleared.
    engine.Shutdown();
    display.Detach();
    return 0;
}
#endif

}  // namespace pn
