// Loads SDL_mixer for MixerLibrary.h.
#include "platform/audio/MixerLibrary.h"

#include <optional>

#include "platform/LoadedLibrary.h"

namespace pn {
namespace {

// Fills a table of SDL_mixer function pointers once per process, from the shared library or from
// linked-in functions, and keeps the outcome. A failed load is remembered too, so later calls
// report the same error without another try.
struct MixerLoad {
    std::optional<MixerLibrary> functions;
    std::string error;
};

const MixerLoad& LoadMixerOnce() {
    static const MixerLoad load = [] {
        MixerLibrary functions;
#ifdef __EMSCRIPTEN__
#define PN_MIXER_TAKE(name) functions.name = &::name;
        PN_MIXER_FUNCTIONS(PN_MIXER_TAKE)
#undef PN_MIXER_TAKE
        return MixerLoad{functions, {}};
#else
        LoadedLibrary library("libSDL2_mixer-2.0.so.0");
// Each listed name serves as both the symbol to look up and the field to fill.
#define PN_MIXER_FIND(name) library.Find(#name, functions.name);
        PN_MIXER_FUNCTIONS(PN_MIXER_FIND)
#undef PN_MIXER_FIND
        if (!library.Ok()) return MixerLoad{std::nullopt, library.Error()};
        return MixerLoad{functions, {}};
#endif
    }();
    return load;
}

}  // namespace

const MixerLibrary* LoadMixer(std::string* why) {
    const MixerLoad& load = LoadMixerOnce();
    if (!load.functions && why) *why = load.error;
    return load.functions ? &*load.functions : nullptr;
}

const MixerLibrary& Mixer() {
    // The optional is not tested, so LoadMixer must have succeeded first.
    return *LoadMixerOnce().functions;
}

}  // namespace pn
