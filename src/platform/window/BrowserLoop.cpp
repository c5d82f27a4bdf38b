// The windowed main loop in a browser: each animation frame the page gets is one engine
// frame, timed by the browser's clock. A hidden page gets no frames (the browser stops
// them), and the pause that follows page visibility is applied by the display itself.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/window/BrowserProbe.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

struct BrowserLoop {
    Engine& engine;
    Display& display;
    std::shared_ptr<void> run;  // what the loop uses, kept for as long as the page lives
    double lastSeconds = 0;
};

void Frame(void* state) {
    auto& loop = *static_cast<BrowserLoop*>(state);
    const double now = emscripten_get_now() / 1000.0;
    if (loop.engine.IsPaused()) {
        loop.display.PumpEvents();
        loop.lastSeconds = now;
        return;
    }
    // A long stall (a background tab, a debugger) counts as a tenth of a second.
    const double dt = std::clamp(now - loop.lastSeconds, 0.0, 0.1);
    loop.lastSeconds = now;
    loop.engine.Step(dt);
    const double stepped = emscripten_get_now() / 1000.0;
    loop.display.Present();
    RecordFrameCost(stepped - now, emscripten_get_now() / 1000.0 - stepped);
}

}  // namespace

int RunWindowed(Engine& engine, Display& display, std::shared_ptr<void> run) {
    if (display.AttachedEngine() != &engine) display.Attach(engine);
    // The page lives as long as the tab: the loop is never cancelled, so it is never freed.
    ProbeInBrowser(&engine, &display);
    auto* loop = new BrowserLoop{engine, display, std::move(run), emscripten_get_now() / 1000.0};
    emscripten_set_main_loop_arg(&Frame, loop, 0, false);
    return 0;
}

}  // namespace pn
#endif
