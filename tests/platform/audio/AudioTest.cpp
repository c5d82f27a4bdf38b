// The audio stand-in's switches and record, on SDL's dummy driver: effects off drops
// requests, music off silences the loop and on brings the last track back, and a sound
// whose file is missing is recorded and plays as silence. Hostile sound files (a FIFO, a
// device, a huge file, links out of the pack) are refused without blocking or reading them;
// without a device, or asked for none, effects are still recorded.
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"
#include "support/TempDir.h"

namespace pn {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::Open(PN_SOURCE_DIR "/assets/sounds", PN_SOURCE_DIR "/assets");
        Audio::SetEffectsOn(true);
        Audio::SetMusicOn(true);
    }
    void TearDown() override {
        Audio::StopMusic();
        Audio::Close();
    }
};

TEST_F(AudioTest, RecordsEffectsInOrderAndDropsThemWhileOff) {
    EXPECT_TRUE(Audio::HasDevice());
    Audio::PlayEffect("tap");
    Audio::PlayEffect("no_such_sound");  // warns, plays nothing, still counted
    Audio::SetEffectsOn(false);
    Audio::PlayEffect("success");
    Audio::SetEffectsOn(true);
    Audio::PlayEffect("coin_01");
    EXPECT_EQ(Audio::PlayedEffects(), (std::vector<std::string>{"tap", "no_such_sound", "coin_01"}));
    Audio::ResetLog();
    EXPECT_TRUE(Audio::PlayedEffects().empty());
}

TEST_F(AudioTest, MusicSwitchSilencesAndResumesTheLastTrack) {
    EXPECT_EQ(Audio::AudibleMusic(), "");
    Audio::PlayMusic("music");
    EXPECT_EQ(Audio::AudibleMusic(), "music");
    Audio::SetMusicOn(false);
    EXPECT_EQ(Audio::AudibleMusic(), "");
    Audio::SetMusicOn(true);
    EXPECT_EQ(Audio::AudibleMusic(), "music");
    Audio::StopMusic();
    Audio::SetMusicOn(true);
    EXPECT_EQ(Audio::AudibleMusic(), "") << "a stopped track stays stopped";
}

namespace fs = std::filesystem;

TEST_F(AudioTest, HostileSoundFilesEachWarnOnceAndPlayAsSilence) {
    testing::TempDir pack;
    const fs::path sounds = pack.Path() / "sounds";
    fs::copy(PN_SOURCE_DIR "/assets/sounds", sounds);
    fs::remove(sounds / "skin.wav");
    ASSERT_EQ(::mkfifo((sounds / "skin.wav").c_str(), 0600), 0);
    fs::remove(sounds / "purchase.wav");
    fs::create_symlink("/dev/urandom", sounds / "purchase.wav");
    fs::remove(sounds / "tap.wav");
    fs::create_symlink("/etc/passwd", sounds / "tap.wav");
    fs::resize_file(sounds / "success.wav", uintmax_t{2} << 30);  // sparse: no disk is used
    fs::remove(sounds / "miss.wav");
    fs::create_directory(sounds / "miss.wav");
    fs::remove(sounds / "music.wav");
    fs::create_symlink("music.wav", sounds / "music.wav");
    struct Case {
        const char* sound;
        const char* problem;
    };
    const Case cases[] = {{"skin", "is not a regular file"},
                          {"purchase", "leads outside the content pack"},
                          {"tap", "leads outside the content pack"},
                          {"success", "is larger than 4 MiB"},
                          {"miss", "is not a regular file"}};

    Audio::Open(sounds, pack.Path());
    ASSERT_TRUE(Audio::HasDevice());
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) Audio::PlayEffect(c.sound);
    Audio::PlayEffect("coin_01");  // the files left as they were still play
    Audio::PlayMusic("music");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "nothing was read whole";
    ASSERT_EQ(log.Lines().size(), std::size(cases) + 1) << "one warning a sound, however often it plays";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string expected = std::string("sound ") + cases[i].sound + " cannot be played: " +
                                     (sounds / (std::string(cases[i].sound) + ".wav")).string() + " " +
                                     cases[i].problem;
        EXPECT_EQ(log.Lines()[i].level, LogLevel::Warning);
        EXPECT_EQ(log.Lines()[i].text, expected);
    }
    EXPECT_EQ(log.Lines().back().text,
              "music music cannot be played: " + (sounds / "music.wav").string() + " is a loop of links");
    EXPECT_EQ(Audio::PlayedEffects().size(), 2 * std::size(cases) + 1) << "every effect is still recorded";
}

TEST_F(AudioTest, WithoutADeviceOrAskedForNoneEffectsAreStillRecorded) {
    struct Case {
        const char* driver;
        AudioOutput output;
        size_t warnings;
    };
    for (const Case c : {Case{"no-such-driver", AudioOutput::Device, 1},
                         Case{"no-such-driver", AudioOutput::None, 0}, Case{"dummy", AudioOutput::None, 0}}) {
        SCOPED_TRACE(c.driver);
        Audio::Close();
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        LogCapture log;
        Audio::Open(PN_SOURCE_DIR "/assets/sounds", PN_SOURCE_DIR "/assets", c.output);
        EXPECT_FALSE(Audio::HasDevice());
        Audio::PlayEffect("tap");
        Audio::PlayMusic("music");
        EXPECT_EQ(Audio::PlayedEffects(), std::vector<std::string>{"tap"});
        EXPECT_EQ(Audio::AudibleMusic(), "music");
        EXPECT_EQ(log.Lines().size(), c.warnings);
        Audio::StopMusic();
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace pn
