// The game's sounds end to end: what a level plays and in which order, the stored sound and
// music switches across a restart, haptics starting on every run, and a headless run that
// opens no audio device.
#include <gtest/gtest.h>

#include "drawing/stage/StageRun.h"

namespace pn::stage_test {
namespace {

using Sounds = std::vector<std::string>;

Sounds SoundsOf(const nlohmann::json& state) {
    return state.at("sounds").get<Sounds>();
}

size_t CountOf(const Sounds& sounds, const std::string& name) {
    return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), name));
}

// A stroke across the top of the drawing surface, far from every stage's answer.
constexpr const char* kMissStroke = "stroke 150 420 400 430 over 0.3\nwait 0.3\n";
constexpr const char* kToggleSoundAndMusic =
    "tap SettingsButton\nframes 2\ntap SoundSwitch\ntap MusicSwitch\ntap HapticsSwitch\nframes 2\n";

class SoundScenario : public StageScenario {};

TEST_F(SoundScenario, ALevelPlaysItsStrokeMissSuccessAndTenRisingCoinsInOrder) {
    const StageRun run = Play(std::string(kMissStroke) + "state\n" + kSolveAndNext + "state\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);

    EXPECT_EQ(SoundsOf(run.states[0]), (Sounds{"stroke", "miss"}));
    EXPECT_EQ(run.states[0].at("music"), "music");

    const Sounds all = SoundsOf(run.states[1]);
    EXPECT_EQ(CountOf(all, "success"), 1u);
    EXPECT_EQ(CountOf(all, "miss"), 1u) << "a success is not also a miss";
    // The coins come after the success and the Next tap, each one step higher than the last.
    const auto success = std::find(all.begin(), all.end(), "success");
    const auto firstCoin = std::find(all.begin(), all.end(), "coin_01");
    ASSERT_NE(firstCoin, all.end());
    EXPECT_LT(success, firstCoin);
    EXPECT_NE(std::find(success, firstCoin, "tap"), firstCoin) << "the Next tap clicks";
    Sounds coins(firstCoin, all.end());
    Sounds rising;
    for (int i = 1; i <= 10; ++i) rising.push_back((i < 10 ? "coin_0" : "coin_") + std::to_string(i));
    EXPECT_EQ(coins, rising);
}

TEST_F(SoundScenario, SwitchesPersistAcrossARestartAndSilenceWhatTheyShould) {
    const StageRun first = Play(std::string(kToggleSoundAndMusic) + "state\ntap SettingsCloseButton\n" +
                                kSolveAndNext + "state\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const nlohmann::json& off = first.states.at(0);
    EXPECT_FALSE(off.at("soundOn").get<bool>());
    EXPECT_FALSE(off.at("musicOn").get<bool>());
    EXPECT_FALSE(off.at("hapticsOn").get<bool>());
    EXPECT_TRUE(off.at("music").is_null()) << "music off stops the loop at once";
    EXPECT_TRUE(off.at("settingsOpen").get<bool>());
    const nlohmann::json prefs = Stored();
    EXPECT_EQ(StoredInt(prefs, "PnSoundOn"), 0);
    EXPECT_EQ(StoredInt(prefs, "PnMusicOn"), 0);
    // With vibration off, a success and its ten landings give no haptic tap.
    EXPECT_EQ(first.states.at(1).at("haptics"), off.at("haptics"));
    EXPECT_EQ(first.states.at(1).at("level"), 2);

    // The next run starts silent, but with haptics on: that switch is never stored.
    const StageRun second = Play(std::string(kMissStroke) + kSolveAndNext + "state\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const nlohmann::json& after = second.states.at(0);
    EXPECT_FALSE(after.at("soundOn").get<bool>());
    EXPECT_TRUE(after.at("music").is_null());
    EXPECT_TRUE(after.at("hapticsOn").get<bool>());
    EXPECT_EQ(SoundsOf(after), Sounds{}) << "no effect plays while sound is off";
    EXPECT_EQ(after.at("haptics"), 11) << "the success and ten landings tap again";

    // Switched back on, both are heard again and stored as on.
    const StageRun third =
        Play(std::string(kToggleSoundAndMusic) + "tap SettingsCloseButton\nframes 2\nstate\n");
    ASSERT_EQ(third.exitCode, 0) << third.err;
    EXPECT_TRUE(third.states.at(0).at("soundOn").get<bool>());
    EXPECT_EQ(third.states.at(0).at("music"), "music");
    EXPECT_FALSE(third.states.at(0).at("settingsOpen").get<bool>());
    // The sound switch's own tap came while sound was still off; the music, haptics and close taps did not.
    EXPECT_EQ(SoundsOf(third.states.at(0)), (Sounds{"tap", "tap", "tap"}));
}

// A headless run is heard by no one: it opens no audio device, so a driver that cannot open
// one (as on a machine without a sound card) prints nothing, and what would have played is
// still recorded.
TEST_F(SoundScenario, AHeadlessRunOpensNoAudioDeviceAndStillRecordsItsSounds) {
    std::ofstream(dir / "script.txt") << "frames 1\n" << kSolveAndNext << "state\n";
    for (const char* driver : {"no-such-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        std::filesystem::remove_all(dir / "data");
        const testing::ProgramResult run =
            testing::RunScript(dir / "script.txt", dir / "data", {"--scene", "GameScene", "--seed", "1"},
                               {{"SDL_AUDIODRIVER", driver}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("audio"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("ALSA"), std::string::npos) << run.err;
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_EQ(run.states[0].at("level"), 2) << "the level loop goes on";
        EXPECT_EQ(CountOf(SoundsOf(run.states[0]), "success"), 1u)
            << "what would have played is still counted";
        EXPECT_EQ(run.states[0].at("music"), "music");
    }
}

TEST_F(SoundScenario, AMissedStrokeFadesInPlaceAndLeavesNothingBehind) {
    const StageRun run = Play(std::string(kMissStroke) + "state\nwait 0.5\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0].at("missedStrokes"), 1) << "the stroke is still seen just after the miss";
    EXPECT_EQ(run.states[1].at("missedStrokes"), 0) << "and gone once the fade has run";
    EXPECT_EQ(run.states[1].at("level"), 1) << "a miss changes nothing else";
}

// Under --lang ja every label of the stage screen (its hidden panels included) is Japanese,
// but for the "Level" and "Day" labels, the game's name, numbers and signs.
TEST_F(SoundScenario, JapaneseStageScreenHasNoEnglishLabelButLevel) {
    const StageRun run = Play("frames 2\nstate\n", "--lang ja");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> english;
    for (std::string label : run.states.at(0).at("labels").get<std::vector<std::string>>()) {
        // "Level N" and the stage list's "Day N" are fixed texts of the game in every language.
        if (label.rfind("Level", 0) == 0 || label.rfind("Day ", 0) == 0) continue;
        // The game's name is a name, not English.
        if (const auto at = label.find("PaletteNest"); at != std::string::npos) label.erase(at, 11);
        if (std::any_of(label.begin(), label.end(),
                        [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)); }))
            english.push_back(label);
    }
    EXPECT_EQ(english, std::vector<std::string>{});
    // The same screen in English has them, so the check sees the labels at all.
    const StageRun englishRun = Play("state\n", "--lang en");
    const auto labels = englishRun.states.at(0).at("labels").get<std::vector<std::string>>();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Next"), labels.end());
}

}  // namespace
}  // namespace pn::stage_test
