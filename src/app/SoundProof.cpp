// The content check's rules for how a sound begins and ends, and how long the music loops.
#include "app/SoundProof.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace pn {
namespace {

// Measures the peak of chosen stretches of a decoded sound and words each broken rule as a phrase.
// SoundProblems gathers its findings instead of stopping at the first, so one piece of music can
// give three: a poor loop, a loud end and a loud start. Other sounds are held only to the quiet
// end.
std::string Decibels(double dbfs) {
    if (std::isinf(dbfs)) return "silence";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f dBFS", dbfs);
    return text;
}

}  // namespace

double PeakDbfs(const std::vector<float>& samples, size_t first, size_t count) {
    float peak = 0;
    // The stretch is cut at the last sample, so an empty sound or a FIRST past the end counts as
    // silence.
    for (size_t i = first; i < std::min(samples.size(), first + count); ++i)
        peak = std::max(peak, std::abs(samples[i]));
    // A peak of 0.5 gives about -6.0 and 0.001 gives -60; zero has no logarithm, hence the
    // separate case.
    return peak > 0 ? 20 * std::log10(static_cast<double>(peak)) : -std::numeric_limits<double>::infinity();
}

std::vector<std::string> SoundProblems(const DecodedSound& sound, bool music) {
    std::vector<std::string> problems;
    const size_t count = sound.samples.size();
    const double seconds = static_cast<double>(count) / sound.rate;
    if (music && (seconds < SoundRules::kMusicMinSeconds || sound.rate < SoundRules::kMusicMinRate)) {
        char what[160];
        std::snprintf(what, sizeof what,
                      "is a loop of %.1f s at %d Hz; the music must loop at least %.0f s at %d Hz or more",
                      seconds, sound.rate, SoundRules::kMusicMinSeconds, SoundRules::kMusicMinRate);
        problems.push_back(what);
    }
    // At 44100 Hz this is 441 samples. A shorter sound is measured whole, which also keeps the
    // unsigned count - end from wrapping.
    const size_t end =
        std::min(count, static_cast<size_t>(std::lround(SoundRules::kEndSeconds * sound.rate)));
    if (const double tail = PeakDbfs(sound.samples, count - end, end); tail >= SoundRules::kSilenceDbfs)
        problems.push_back("peaks at " + Decibels(tail) + " in its last 10 ms; it must fade out below " +
                           Decibels(SoundRules::kSilenceDbfs));
    if (const double start = PeakDbfs(sound.samples, 0, 1); music && start >= SoundRules::kSilenceDbfs)
        problems.push_back("starts at " + Decibels(start) + "; the loop must start from below " +
                           Decibels(SoundRules::kSilenceDbfs) + " to join its silent end without a click");
    return problems;
}

}  // namespace pn
