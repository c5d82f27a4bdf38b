// The audio stand-in's switches and record, on SDL's dummy driver: effects off drops
// requests, music off silences the loop and on brings the last track back, and a sound
// whose file is missing is recorded and plays as silence.
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pn {
namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::Open(PN_SOURCE_DIR "/assets/sounds");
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

}  // namespace
}  // namespace pn
