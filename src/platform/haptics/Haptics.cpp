// Light impacts as controller rumble (in a browser, navigator.vibrate). The controller subsystem is brought
// up on the first impact of a run with a real video driver; headless runs only count.
#include "platform/haptics/Haptics.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstring>

namespace pn {
namespace {

int64_t g_impactCount = 0;

struct Rumble {
    Uint16 lowFrequency;
    Uint16 highFrequency;
    Uint32 milliseconds;
};

Rumble RumbleFor(ImpactStyle style) {
    switch (style) {
        case ImpactStyle::Light:
            return {0x1800, 0x5000, 30};
        case ImpactStyle::Medium:
            return {0x4000, 0x8000, 45};
        case ImpactStyle::Heavy:
            return {0x9000, 0xC000, 60};
    }
    return {0x1800, 0x5000, 30};
}

bool HasRealVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// The first connected game controller, opened on demand; null when there is none.
SDL_GameController* Controller() {
    static bool tried = false;
    static SDL_GameController* controller = nullptr;
    if (controller && SDL_GameControllerGetAttached(controller)) return controller;
    controller = nullptr;
    if (!tried) {
        tried = true;
        if (!HasRealVideo()) return nullptr;
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            return nullptr;
    }
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        controller = SDL_GameControllerOpen(i);
        if (controller) break;
    }
    return controller;
}

}  // namespace

void Haptics::Impact(ImpactStyle style) {
    ++g_impactCount;
#ifdef __EMSCRIPTEN__
    // Phones' browsers vibrate the device; elsewhere the call is absent or does nothing.
    EM_ASM(
        {
            if (navigator.vibrate) navigator.vibrate($0);
        },
        static_cast<int>(RumbleFor(style).milliseconds));
    return;
#endif
    if (SDL_GameController* controller = Controller()) {
        const Rumble rumble = RumbleFor(style);
        SDL_GameControllerRumble(controller, rumble.lowFrequency, rumble.highFrequency, rumble.milliseconds);
    }
}

int64_t Haptics::ImpactCount() {
    return g_impactCount;
}

void Haptics::ResetCount() {
    g_impactCount = 0;
}

}  // namespace pn
