// The game's sounds by what they mean, and the player's sound and music switches. Both
// switches are stored (on unless the player turned them off) and applied to the audio
// stand-in at start-up; the files behind the names are made by assets/tools/make_sounds.py.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pn {

enum class Sfx { StrokeStart, Success, Miss, ButtonTap, Purchase, SkinWon };

class GameSound {
public:
    static constexpr size_t kCoinLandingSounds = 10;
    static constexpr std::string_view kMusic = "music";

    static std::string_view NameOf(Sfx effect);
    // The landing sound for the LANDED-th coin (1-based): later coins ring higher; a count
    // beyond the ten sounds keeps the highest.
    static std::string CoinLandingName(size_t landed);
    // Every effect the game plays, the coin landings included (the music is kMusic).
    static std::vector<std::string> EffectNames();

    static void Play(Sfx effect);
    static void PlayCoinLanding(size_t landed);
    static void StartMusic();

    static bool SoundOn();
    static void SetSoundOn(bool on);
    static bool MusicOn();
    static void SetMusicOn(bool on);
    // Hands the stored switches to the audio stand-in.
    static void ApplyStoredSwitches();
};

}  // namespace pn
