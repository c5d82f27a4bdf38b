// Effects and music through SDL_mixer. Sounds are loaded on first use and kept until Close;
// a file that is missing or unreadable warns once and plays as silence.
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>

#include "platform/log/Log.h"

namespace pn {
namespace {

// Plays effects and looping music from one process-wide AudioState that the functions share
// through State(). Open starts SDL audio and the mixer, and Close undoes both. In between, an
// effect goes straight to a mixer channel, while a music call changes the wanted track or the
// switch and lets ApplyMusic bring the mixer in line. Without a device the switches, the wanted
// track and the effect record still work, but no sound is loaded.
constexpr size_t kPlayedEffectsKept = 4096;

struct AudioState {
    std::filesystem::path soundDir;
    bool device = false;
    // True only when Open itself started SDL's audio subsystem, so Close leaves alone one that was
    // already running.
    bool subsystemStarted = false;
    bool effectsOn = true;
    bool musicOn = true;
    std::string music;  // the track asked for last; empty when stopped
    std::vector<std::string> played;
    // A null value marks a file that failed to load, so it is not tried again until Close clears
    // the map. The same holds for tracks.
    std::map<std::string, Mix_Chunk*, std::less<>> chunks;
    std::map<std::string, Mix_Music*, std::less<>> tracks;
    // One set serves effects and music: if both ask for the same bad name, only the first request
    // warns.
    std::set<std::string, std::less<>> warned;
};

AudioState& State() {
    static AudioState state;
    return state;
}

void WarnOnce(std::string_view name, const std::string& message) {
    AudioState& state = State();
    if (state.warned.insert(std::string(name)).second) Log::Warning(message);
}

std::string FileFor(std::string_view name) {
    return (State().soundDir / (std::string(name) + ".wav")).string();
}

Mix_Chunk* Chunk(std::string_view name) {
    AudioState& state = State();
    if (auto it = state.chunks.find(name); it != state.chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(FileFor(name).c_str());
    if (!chunk) WarnOnce(name, "sound " + std::string(name) + " cannot be played: " + Mix_GetError());
    state.chunks.emplace(std::string(name), chunk);
    return chunk;
}

Mix_Music* Track(std::string_view name) {
    AudioState& state = State();
    if (auto it = state.tracks.find(name); it != state.tracks.end()) return it->second;
    Mix_Music* track = Mix_LoadMUS(FileFor(name).c_str());
    if (!track) WarnOnce(name, "music " + std::string(name) + " cannot be played: " + Mix_GetError());
    state.tracks.emplace(std::string(name), track);
    return track;
}

// Starts or stops the mixer's music channel to match the switch and the asked-for track.
void ApplyMusic() {
    AudioState& state = State();
    if (!state.device) return;
    if (!state.musicOn || state.music.empty()) {
        Mix_HaltMusic();
        return;
    }
    // Switching music on twice must not restart the track. This test does not see which track is
    // playing, so a change of track has to halt the old one first.
    if (Mix_PlayingMusic()) return;
    if (Mix_Music* track = Track(state.music)) {
        // MIX_MAX_VOLUME is 128, so music plays at 32.
        Mix_VolumeMusic(MIX_MAX_VOLUME / 4);  // a quiet bed under the effects
        Mix_PlayMusic(track, -1);
    }
}

}  // namespace

void Audio::Open(const std::filesystem::path& soundDir) {
    // A repeated Open starts with empty caches, so a sound from the former folder is not reused
    // under the same name.
    Close();
    AudioState& state = State();
    state.soundDir = soundDir;
    state.played.clear();
    state.warned.clear();
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("no audio device, the game plays silently: ") + SDL_GetError());
            return;
        }
        state.subsystemStarted = true;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no audio device, the game plays silently: ") + Mix_GetError());
        if (state.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.subsystemStarted = false;
        return;
    }
    state.device = true;
    Mix_AllocateChannels(16);  // ten coin landings overlap
    // The wanted track and the switches survive Close, so a track asked for before Open starts
    // here.
    ApplyMusic();
}

void Audio::Close() {
    AudioState& state = State();
    if (state.device) {
        // Playback stops before the sounds are freed, and they are freed while the mixer is still
        // open.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [name, chunk] : state.chunks)
            if (chunk) Mix_FreeChunk(chunk);
        for (auto& [name, track] : state.tracks)
            if (track) Mix_FreeMusic(track);
        Mix_CloseAudio();
    }
    state.chunks.clear();
    state.tracks.clear();
    if (state.subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.subsystemStarted = false;
    state.device = false;
}

bool Audio::HasDevice() {
    return State().device;
}

// When 4096 effects are on record, the oldest 1024 go in one batch and the new one makes 3073. The
// vector is thus shifted once per 1024 plays instead of on each.
void Audio::PlayEffect(std::string_view name) {
    AudioState& state = State();
    if (!state.effectsOn) return;
    // A long session keeps only its latest effects, so the record never grows without end.
    if (state.played.size() >= kPlayedEffectsKept)
        state.played.erase(state.played.begin(), state.played.begin() + kPlayedEffectsKept / 4);
    state.played.emplace_back(name);
    if (!state.device) return;
    // Channel -1 asks for any free one; with all 16 busy the effect is on record but not heard.
    if (Mix_Chunk* chunk = Chunk(name)) Mix_PlayChannel(-1, chunk, 0);
}

void Audio::PlayMusic(std::string_view name) {
    AudioState& state = State();
    // Asking for the current track again lets it play on. StopMusic empties the name, so the same
    // track can then start afresh.
    if (state.music == name) return;
    state.music = std::string(name);
    // Without this halt ApplyMusic would find music playing and leave the old track running.
    if (state.device) Mix_HaltMusic();
    ApplyMusic();
}

void Audio::StopMusic() {
    State().music.clear();
    ApplyMusic();
}

void Audio::SetEffectsOn(bool on) {
    AudioState& state = State();
    state.effectsOn = on;
    if (!on && state.device) Mix_HaltChannel(-1);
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

// Returns the live record, which later effects, Open and ResetLog change; copy it to keep a
// snapshot.
const std::vector<std::string>& Audio::PlayedEffects() {
    return State().played;
}

std::string Audio::AudibleMusic() {
    const AudioState& state = State();
    return state.musicOn ? state.music : std::string();
}

void Audio::ResetLog() {
    State().played.clear();
}

}  // namespace pn
