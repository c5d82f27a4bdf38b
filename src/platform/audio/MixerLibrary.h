// SDL_mixer's functions as Audio.cpp calls them. On the desktop the library is loaded when the
// audio device is opened, not at start-up (see platform/LoadedLibrary.h): with its decoders
// (FluidSynth, FLAC, Opus, MP3, tracker modules, ...) it brings some twenty-five libraries that
// a start need not map before its first frame. In a browser SDL_mixer is linked in and the
// table holds its functions directly.
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace pn {

#define PN_MIXER_FUNCTIONS(X) \
    X(Mix_OpenAudio)          \
    X(Mix_CloseAudio)         \
    X(Mix_AllocateChannels)   \
    X(Mix_LoadWAV_RW)         \
    X(Mix_LoadMUS_RW)         \
    X(Mix_FreeChunk)          \
    X(Mix_FreeMusic)          \
    X(Mix_PlayChannel)        \
    X(Mix_HaltChannel)        \
    X(Mix_PlayMusic)          \
    X(Mix_HaltMusic)          \
    X(Mix_PlayingMusic)       \
    X(Mix_VolumeMusic)

struct MixerLibrary {
#define PN_MIXER_POINTER(name) decltype(&::name) name = nullptr;
    PN_MIXER_FUNCTIONS(PN_MIXER_POINTER)
#undef PN_MIXER_POINTER
};

// SDL_mixer, loaded once per process; null when it cannot be loaded, with WHY (when given)
// saying why.
const MixerLibrary* LoadMixer(std::string* why = nullptr);
// The loaded library, once LoadMixer has returned it.
const MixerLibrary& Mixer();

}  // namespace pn
