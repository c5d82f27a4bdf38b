// What the content check asks of the pack's sounds beyond decoding: every sound dies away to
// silence before its last sample, so none stops on an audible sample (a click), and the music
// is a loop long and fine enough to hear for an hour, whose silent end joins its silent start.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/Audio.h"

namespace pn {

struct SoundRules {
    // The music loop: at least a minute, at no lower a sample rate than this.
    static constexpr double kMusicMinSeconds = 60;
    static constexpr int kMusicMinRate = 32000;
    // A sound's last stretch (and the music's first sample, where its loop begins again) must
    // peak below this level: inaudible under the game's other sounds, and no click.
    static constexpr double kEndSeconds = 0.010;
    static constexpr double kSilenceDbfs = -60;
};

// The peak of SAMPLES from FIRST for COUNT samples in dB below full scale (-inf for silence).
double PeakDbfs(const std::vector<float>& samples, size_t first, size_t count);

// Each way SOUND (the music when MUSIC) breaks the rules, as a phrase to follow its file name.
std::vector<std::string> SoundProblems(const DecodedSound& sound, bool music);

}  // namespace pn
