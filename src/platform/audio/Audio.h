// The sound stand-in: short effects and one looping music track played through SDL_mixer,
// each read once from "<name>.wav" in the sound folder given at Open, through the content
// pack's guarded reader, and decoded from memory. Every effect that passes the sound switch
// is recorded in order, with or without an audio device, so tests and the script runner see
// what a player would have heard. With no audio device the game plays on in silence after
// one warning line; a run that asks for no device (a headless one) opens none and reads no
// sound. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pn {

enum class AudioOutput { Device, None };

// A sound file's samples as the game would hear them: one channel (a stereo file's channels
// averaged), each sample from -1 to 1, at the file's own rate. ERROR is empty when it decoded.
struct DecodedSound {
    std::string error;
    int rate = 0;
    std::vector<float> samples;
};

class Audio {
public:
    // Bounds on a sound file: an effect is a second or two, the music a loop of minutes.
    static constexpr uintmax_t kMaxEffectBytes = uintmax_t{4} << 20;
    static constexpr uintmax_t kMaxMusicBytes = uintmax_t{32} << 20;

    // Remembers SOUND_DIR, whose files must really lie inside PACK_ROOT (empty: anywhere), and
    // opens the audio device when OUTPUT asks for one. Without a device: one warning, silence.
    static void Open(const std::filesystem::path& soundDir, const std::filesystem::path& packRoot,
                     AudioOutput output = AudioOutput::Device);
    // Stops everything, frees the loaded sounds and closes the device.
    static void Close();
    static bool HasDevice();

    // One play of the effect NAME, unless effects are off.
    static void PlayEffect(std::string_view name);
    // Loops the track NAME from now on; heard while music is on.
    static void PlayMusic(std::string_view name);
    static void StopMusic();

    // Off drops effects; switching effects on again plays only later requests.
    static void SetEffectsOn(bool on);
    static bool EffectsOn();
    // Off silences the track; on again resumes the track asked for last.
    static void SetMusicOn(bool on);
    static bool MusicOn();

    // The effects played since Open (or ResetLog), oldest first; a long session keeps its
    // latest few thousand.
    static const std::vector<std::string>& PlayedEffects();
    // The track playing now (or that would play, without a device): empty when none was asked
    // for, music is off or it was stopped.
    static std::string AudibleMusic();
    static void ResetLog();

    // "" when FILE is a sound the game can play (inside PACK_ROOT, within its limit, a WAV that
    // decodes); otherwise what is wrong with it. Needs no audio device.
    static std::string CheckSound(const std::filesystem::path& file, const std::filesystem::path& packRoot,
                                  bool music);
    // FILE read as CheckSound reads it and decoded to its samples, so its content can be measured.
    static DecodedSound DecodeSound(const std::filesystem::path& file, const std::filesystem::path& packRoot,
                                    bool music);
};

}  // namespace pn
