// The content check holds every sound to how it ends (faded out, no click) and the music to
// its loop's length and rate, on the shipped sounds and on a small pack with one sound replaced.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "app/ContentCommand.h"
#include "support/ContentCheckRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of SECONDS at RATE whose sample at time t is WAVE(t), from -1 to 1.
void WriteWav(const fs::path& file, int rate, double seconds, const std::function<double(double)>& wave) {
    const auto count = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    auto word = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    out << "RIFF";
    word(36 + count * 2, 4);
    out << "WAVEfmt ";
    word(16, 4), word(1, 2), word(1, 2), word(static_cast<uint32_t>(rate), 4);
    word(static_cast<uint32_t>(rate) * 2, 4), word(2, 2), word(16, 2);
    out << "data";
    word(count * 2, 4);
    for (uint32_t i = 0; i < count; ++i)
        word(static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767 * wave(double(i) / rate)))), 2);
}

// A 440 Hz tone at LEVEL that dies away to nothing over its last fifth.
std::function<double(double)> FadingTone(double seconds, double level = 0.5) {
    return [=](double t) {
        const double fade = std::min(1.0, (seconds - t) / (0.2 * seconds));
        return level * fade * fade * fade * std::sin(2 * M_PI * 440 * t);
    };
}

TEST(PackSounds, EverySoundFadesOutAndTheMusicLoopsAMinute) {
    struct Case {
        const char* name;
        const char* file;  // replaced in the pack; empty keeps the shipped sounds
        int rate;
        double seconds;
        std::function<double(double)> wave;
        const char* expected;  // in the report; empty: the pack passes
    };
    const double kSustain = 0.3;
    const Case cases[] = {
        {"shipped sounds", "", 0, 0, {}, ""},
        {"an effect that stops while it sounds", "miss.wav", 22050, 0.4,
         [](double t) { return 0.3 * std::sin(2 * M_PI * 440 * t); },
         "miss.wav peaks at -10.5 dBFS in its last 10 ms; it must fade out below -60.0 dBFS"},
        // Audible to a listener who turns the game up, and a click when the sound is cut there.
        {"an effect that stops a little above the line", "purchase.wav", 22050, 0.4,
         [=](double t) { return t < 0.39 ? FadingTone(0.39)(t) : 0.0012 * std::sin(2 * M_PI * 440 * t); },
         "purchase.wav peaks at -58."},
        {"an effect that dies away", "purchase.wav", 22050, 0.4, FadingTone(0.4), ""},
        {"a short, dull loop", "music.wav", 16000, 8, FadingTone(8, kSustain),
         "music.wav is a loop of 8.0 s at 16000 Hz; the music must loop at least 60 s at 32000 Hz or more"},
        {"a minute at a low rate", "music.wav", 22050, 61, FadingTone(61, kSustain),
         "music.wav is a loop of 61.0 s at 22050 Hz"},
        {"a loop that starts loud", "music.wav", 32000, 60,
         [=](double t) { return FadingTone(60, kSustain)(t) + (t == 0 ? 0.2 : 0.0); },
         "music.wav starts at -14.0 dBFS; the loop must start from below -60.0 dBFS"},
        {"a minute that fades out", "music.wav", 32000, 60, FadingTone(60, kSustain), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir pack;
        fs::copy(fs::path(PN_TEST_DATA_DIR) / "content" / "good", pack.Path(), fs::copy_options::recursive);
        fs::copy(fs::path(PN_SOURCE_DIR) / "assets" / "sounds", pack.Path() / "sounds");
        if (*c.file) WriteWav(pack.Path() / "sounds" / c.file, c.rate, c.seconds, c.wave);
        const auto [code, err] = testing::CheckContentPack(pack.Path());
        EXPECT_EQ(code, *c.expected ? 1 : 0) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        // No other sound is named.
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("content check: sound ", 0) == 0) {
                EXPECT_NE(line.find(c.file), std::string::npos) << line;
            }
        }
    }
}

}  // namespace
}  // namespace pn
