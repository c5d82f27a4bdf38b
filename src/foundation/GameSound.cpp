// Sound names and the stored switches over the audio stand-in.
#include "foundation/GameSound.h"

#include <algorithm>
#include <cstdio>

#include "foundation/SettingsKeys.h"
#include "platform/audio/Audio.h"
#include "platform/settings/SettingsStore.h"

namespace pn {
namespace {

// Any stored int but 0 reads as on, so a damaged value never silences the game by surprise.
bool StoredSwitch(std::string_view key) {
    return SettingsStore::Get().GetInt(key, 1) != 0;
}

// Writes exactly 0 or 1, though StoredSwitch accepts any int when reading.
void StoreSwitch(std::string_view key, bool on) {
    SettingsStore::Get().SetInt(key, on ? 1 : 0);
}

}  // namespace

std::string_view GameSound::NameOf(Sfx effect) {
    switch (effect) {
        case Sfx::StrokeStart:
            return "stroke";
        case Sfx::Success:
            return "success";
        case Sfx::Miss:
            return "miss";
        case Sfx::ButtonTap:
            return "tap";
        case Sfx::Purchase:
            return "purchase";
        case Sfx::SkinWon:
            return "skin";
    }
    // Reached only by a value outside the enumerators, since each of them returns inside the
    // switch.
    return "tap";
}

std::string GameSound::CoinLandingName(size_t landed) {
    // Clamping keeps the number within the sounds that exist: 0 gives coin_01, 3 gives coin_03 and
    // 14 gives coin_10.
    const size_t step = std::clamp<size_t>(landed, 1, kCoinLandingSounds);
    char name[16];
    std::snprintf(name, sizeof name, "coin_%02zu", step);
    return name;
}

// The effects are listed by hand, so a new Sfx value has to be added here as well as in NameOf.
// The result holds 6 effect names followed by 10 coin landings.
std::vector<std::string> GameSound::EffectNames() {
    std::vector<std::string> names;
    for (Sfx effect :
         {Sfx::StrokeStart, Sfx::Success, Sfx::Miss, Sfx::ButtonTap, Sfx::Purchase, Sfx::SkinWon})
        names.emplace_back(NameOf(effect));
    for (size_t landed = 1; landed <= kCoinLandingSounds; ++landed) names.push_back(CoinLandingName(landed));
    return names;
}

void GameSound::Play(Sfx effect) {
    Audio::PlayEffect(NameOf(effect));
}

void GameSound::PlayCoinLanding(size_t landed) {
    Audio::PlayEffect(CoinLandingName(landed));
}

void GameSound::StartMusic() {
    Audio::PlayMusic(kMusic);
}

bool GameSound::SoundOn() {
    return StoredSwitch(SettingsKeys::PN_SOUND_ON);
}

// The stored value serves later starts and the Audio call changes what is heard now, so both steps
// are needed.
void GameSound::SetSoundOn(bool on) {
    StoreSwitch(SettingsKeys::PN_SOUND_ON, on);
    Audio::SetEffectsOn(on);
}

bool GameSound::MusicOn() {
    return StoredSwitch(SettingsKeys::PN_MUSIC_ON);
}

void GameSound::SetMusicOn(bool on) {
    StoreSwitch(SettingsKeys::PN_MUSIC_ON, on);
    Audio::SetMusicOn(on);
}

// Reads through SoundOn and MusicOn, so a switch that was never stored is applied as on. Nothing
// is written to the store.
void GameSound::ApplyStoredSwitches() {
    Audio::SetEffectsOn(SoundOn());
    Audio::SetMusicOn(MusicOn());
}

}  // namespace pn
