// Effects and music through SDL_mixer. Sounds are read through the guarded reader and decoded
// from memory on first use, and kept until Close; a file that is missing, refused or does not
// decode warns once and plays as silence.
#include "platform/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "platform/ContentFile.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

// Turns requests for sounds by name into SDL_mixer calls, working on one process-wide state that
// the playing methods share. Open sets the folders and tries to get a device; PlayEffect and
// PlayMusic then load a sound on first request, through Chunk or Track, and reuse the cached entry
// afterwards. The music calls store what is wanted and leave it to ApplyMusic to bring the mixer
// in line. Mixer() may be used only after LoadMixer has succeeded, which a true device flag
// implies. DecodeSound and CheckSound stand apart and touch none of this state.
constexpr size_t kPlayedEffectsKept = 4096;

struct AudioState {
    std::filesystem::path soundDir;
    std::filesystem::path packRoot;
    // True only between a successful Mix_OpenAudio and Close; chunks and tracks are cached only in
    // that span.
    bool device = false;
    // Set when Open itself started SDL's audio, so that Close does not shut down a subsystem
    // started elsewhere.
    bool subsystemStarted = false;
    bool effectsOn = true;
    bool musicOn = true;
    std::string music;  // the track asked for last; empty when stopped
    std::vector<std::string> played;
    // A null entry marks a sound that failed to load, so it is not read again before the next
    // Close.
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    std::map<std::string, Mix_Music*, std::less<>> tracks;
    // A track is streamed from its bytes while it plays, so they live as long as it does.
    std::map<std::string, std::string, std::less<>> trackBytes;
    std::set<std::string, std::less<>> warned;
};

AudioState& State() {
    static AudioState state;
    return state;
}

// Effects and music share the set of names, so a name that failed as one logs nothing as the other
// until Open clears the set.
void WarnOnce(std::string_view name, const std::string& message) {
    AudioState& state = State();
    if (state.warned.insert(std::string(name)).second) Log::Warning(message);
}

std::filesystem::path FileFor(std::string_view name) {
    return State().soundDir / (std::string(name) + ".wav");
}

// A read-only stream over BYTES, which must outlive it.
SDL_RWops* MemoryStream(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// NAME's file through the guarded reader; "" in WHY, or what is wrong with the file.
std::string ReadSound(std::string_view name, uintmax_t limit, std::string& why) {
    const std::filesystem::path file = FileFor(name);
    ContentFileRead read = ReadContentFile(file, {State().packRoot, limit});
    if (!read.Ok()) why = file.string() + " " + read.error;
    // A plain return would copy the member; the move saves copying up to 32 MiB.
    return std::move(read.bytes);
}

Mix_Chunk* Chunk(std::string_view name) {
    AudioState& state = State();
    if (auto it = state.chunks.find(name); it != state.chunks.end()) return it->second;
    std::string why;
    const std::string bytes = ReadSound(name, Audio::kMaxEffectBytes, why);
    // The mixer decodes the whole effect here, so the local bytes may go when this returns. The 1
    // makes it close the stream.
    Mix_Chunk* chunk = why.empty() ? Mixer().Mix_LoadWAV_RW(MemoryStream(bytes), 1) : nullptr;
    if (!chunk && why.empty()) why = SDL_GetError();
    if (!chunk) WarnOnce(name, "sound " + std::string(name) + " cannot be played: " + why);
    state.chunks.emplace(std::string(name), chunk);
    return chunk;
}

Mix_Music* Track(std::string_view name) {
    AudioState& state = State();
    if (auto it = state.tracks.find(name); it != state.tracks.end()) return it->second;
    std::string why;
    // The bytes are put in their final place before loading because the stream points into this
    // string. Map nodes stay put when other tracks are added.
    std::string& bytes = state.trackBytes[std::string(name)];
    bytes = ReadSound(name, Audio::kMaxMusicBytes, why);
    Mix_Music* track = why.empty() ? Mixer().Mix_LoadMUS_RW(MemoryStream(bytes), 1) : nullptr;
    if (!track && why.empty()) why = SDL_GetError();
    if (!track) {
        WarnOnce(name, "music " + std::string(name) + " cannot be played: " + why);
        state.trackBytes.erase(std::string(name));
    }
    state.tracks.emplace(std::string(name), track);
    return track;
}

// Starts or stops the mixer's music channel to match the switch and the asked-for track.
void ApplyMusic() {
    AudioState& state = State();
    if (!state.device) return;
    if (!state.musicOn || state.music.empty()) {
        Mixer().Mix_HaltMusic();
        return;
    }
    // A playing track is left alone even if another is now wanted, which is why PlayMusic halts
    // the old one first.
    if (Mixer().Mix_PlayingMusic()) return;
    if (Mix_Music* track = Track(state.music)) {
        Mixer().Mix_VolumeMusic(MIX_MAX_VOLUME / 4);  // a quiet bed under the effects
        // -1 repeats the track until it is halted. After music is switched off and on it starts
        // from the beginning.
        Mixer().Mix_PlayMusic(track, -1);
    }
}

}  // namespace

// Closing first means a second Open starts with no device and empty caches. The switches and the
// wanted track survive, so music asked for before this call starts at its end. A failure on the
// way leaves device false and undoes a subsystem start made here.
void Audio::Open(const std::filesystem::path& soundDir, const std::filesystem::path& packRoot,
                 AudioOutput output) {
    Close();
    AudioState& state = State();
    state.soundDir = soundDir;
    state.packRoot = packRoot;
    state.played.clear();
    state.warned.clear();
    // Effects are recorded all the same; nothing is opened or read.
    if (output == AudioOutput::None) return;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("no audio device, the game plays silently: ") + SDL_GetError());
            return;
        }
        state.subsystemStarted = true;
    }
    std::string unavailable;
    if (!LoadMixer(&unavailable)) {
        Log::Warning("no audio device, the game plays silently: " + unavailable);
        if (state.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.subsystemStarted = false;
        return;
    }
    // 1024 sample frames at 44100 Hz make a buffer of about 23 ms.
    if (Mixer().Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device, the game plays silently: ") + SDL_GetError());
        if (state.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.subsystemStarted = false;
        return;
    }
    // Must be set before ApplyMusic, which does nothing without it.
    state.device = true;
    Mixer().Mix_AllocateChannels(16);  // ten coin landings overlap
    ApplyMusic();
}

// Playback stops before anything is freed, chunks and tracks are freed before the mixer closes,
// and the track bytes go only after the tracks that stream from them. Without a device no mixer
// function is called, so this also works when the library was never loaded.
void Audio::Close() {
    AudioState& state = State();
    if (state.device) {
        Mixer().Mix_HaltChannel(-1);
        Mixer().Mix_HaltMusic();
        for (auto& [name, chunk] : state.chunks)
            if (chunk) Mixer().Mix_FreeChunk(chunk);
        for (auto& [name, track] : state.tracks)
            if (track) Mixer().Mix_FreeMusic(track);
        Mixer().Mix_CloseAudio();
    }
    state.chunks.clear();
    state.tracks.clear();
    state.trackBytes.clear();
    if (state.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.subsystemStarted = false;
    state.device = false;
}

bool Audio::HasDevice() {
    return State().device;
}

void Audio::PlayEffect(std::string_view name) {
    AudioState& state = State();
    if (!state.effectsOn) return;
    // A long session keeps only its latest effects, so the record never grows without end.
    if (state.played.size() >= kPlayedEffectsKept)
        state.played.erase(state.played.begin(), state.played.begin() + kPlayedEffectsKept / 4);
    // With 4096 names held, the oldest 1024 have just gone, so the list grows from 3072 to 3073
    // here. The name is recorded before its file is looked for, so a missing sound is listed too.
    state.played.emplace_back(name);
    if (!state.device) return;
    // -1 takes a free channel; when all 16 are busy the effect is not heard.
    if (Mix_Chunk* chunk = Chunk(name)) Mixer().Mix_PlayChannel(-1, chunk, 0);
}

void Audio::PlayMusic(std::string_view name) {
    AudioState& state = State();
    // Asking for the current track again neither restarts it nor retries a failed load.
    if (state.music == name) return;
    state.music = std::string(name);
    if (state.device) Mixer().Mix_HaltMusic();
    ApplyMusic();
}

void Audio::StopMusic() {
    State().music.clear();
    ApplyMusic();
}

void Audio::SetEffectsOn(bool on) {
    AudioState& state = State();
    state.effectsOn = on;
    // Effects still sounding are cut off and do not resume later.
    if (!on && state.device) Mixer().Mix_HaltChannel(-1);
}

bool Audio::EffectsOn() {
    return State().effectsOn;
}

void Audio::SetMusicOn(bool on) {
    State().musicOn = on;
    ApplyMusic();
}

bool Audio::MusicOn() {
    return State().musicOn;
}

// Refers to the live list, which PlayEffect, ResetLog and Open change; copy it to keep a snapshot.
const std::vector<std::string>& Audio::PlayedEffects() {
    return State().played;
}

// Answers from the request, not the mixer, so a track that failed to load is still named.
std::string Audio::AudibleMusic() {
    const AudioState& state = State();
    return state.musicOn ? state.music : std::string();
}

void Audio::ResetLog() {
    State().played.clear();
}

// Runs the full decode and drops the samples, so a file without samples fails as well.
std::string Audio::CheckSound(const std::filesystem::path& file, const std::filesystem::path& packRoot,
                              bool music) {
    return DecodeSound(file, packRoot, music).error;
}

DecodedSound Audio::DecodeSound(const std::filesystem::path& file, const std::filesystem::path& packRoot,
                                bool music) {
    DecodedSound sound;
    const ContentFileRead read = ReadContentFile(file, {packRoot, music ? kMaxMusicBytes : kMaxEffectBytes});
    if (!read.Ok()) {
        sound.error = read.error;
        return sound;
    }
    // The WAV reader SDL_mixer loads effects with; it needs no device.
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(MemoryStream(read.bytes), 1, &format, &samples, &length)) {
        sound.error = std::string("does not decode as a WAV sound (") + SDL_GetError() + ")";
        return sound;
    }
    // Converted in place to one channel of floats at the same rate.
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, format.format, format.channels, format.freq, AUDIO_F32SYS, 1,
                          format.freq) < 0) {
        sound.error = std::string("cannot be converted for measuring (") + SDL_GetError() + ")";
        SDL_FreeWAV(samples);
        return sound;
    }
    // The converted sound may need more room than its source: 1000 bytes of 16-bit mono hold 500
    // samples, which take 2000 bytes as floats.
    std::vector<Uint8> buffer(static_cast<size_t>(length) *
                              static_cast<size_t>(std::max(1, convert.len_mult)));
    std::copy(samples, samples + length, buffer.begin());
    SDL_FreeWAV(samples);
    convert.buf = buffer.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        sound.error = std::string("cannot be converted for measuring (") + SDL_GetError() + ")";
        return sound;
    }
    // SDL_ConvertAudio sets len_cvt to the converted size, so the same example gives 2000 / 4 =
    // 500. Mono float input needs no conversion and keeps len.
    const size_t count = static_cast<size_t>(convert.needed ? convert.len_cvt : convert.len) / sizeof(float);
    if (count == 0) {
        sound.error = "holds no sound";
        return sound;
    }
    sound.rate = format.freq;
    sound.samples.resize(count);
    std::memcpy(sound.samples.data(), buffer.data(), count * sizeof(float));
    return sound;
}

}  // namespace pn
