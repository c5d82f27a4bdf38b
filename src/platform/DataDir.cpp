// Data folder lookup through SDL, which knows each desktop's convention.
#include "platform/DataDir.h"

#include <SDL.h>

namespace pn {

// Both lookups copy SDL's C string into a path and then hand the string back with SDL_free, since
// SDL allocates it for the caller.
std::filesystem::path DefaultDataDir() {
    if (char* pref = SDL_GetPrefPath("", "PaletteNest")) {
        std::filesystem::path path(pref);
        SDL_free(pref);
        return path;
    }
    // Taken from the working directory at the time of the call.
    return std::filesystem::current_path() / "PaletteNestData";
}

std::filesystem::path ExecutableDir() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path path(base);
    SDL_free(base);
    return path;
}

std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& override) {
    return override ? *override : DefaultDataDir();
}

}  // namespace pn
