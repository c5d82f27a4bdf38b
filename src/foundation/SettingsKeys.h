// Every key the game reads or writes in the settings store, in one place. Keys are
// case-sensitive; code that touches a stored value names it through these constants.
#pragma once

#include <cstdint>
#include <string_view>

namespace pn {

struct SettingsKeys {
    // int: highest level cleared so far.
    static constexpr std::string_view CLEARED_LEVEL = "ClearedLevel";
    // int: room decoration steps bought.
    static constexpr std::string_view ROOM_LEVEL = "RoomLevel";
    // int: coin balance.
    static constexpr std::string_view TOTAL_COIN = "TotalCoin";
    // int: interstitial advertisements dismissed.
    static constexpr std::string_view INTERSTITIAL_SHOW_TIMES = "InterstitialShowTimes";
    // string: decimal 100-nanosecond ticks since 0001-01-01 UTC of the last pause; END_TIME_NONE when unset.
    static constexpr std::string_view END_TIME = "END_TIME";
    static constexpr std::string_view END_TIME_NONE = "NULL";
    // int 1: a rating was submitted (written only).
    static constexpr std::string_view ALREADY_RATED = "ALREADY_RATED";
    // int: 1 once the first-open event was sent; FIRST_OPEN_NOT_SENT before.
    static constexpr std::string_view FIRST_OPEN = "firstOpen";
    static constexpr int32_t FIRST_OPEN_NOT_SENT = -1;
    // int: 1 when the offline coin reward is on, 0 when off.
    static constexpr std::string_view IS_OFFLINE_COIN_ACTIVE = "IsOfflineCoinActive";
    // string: stage ids, decimal ints joined by ",".
    static constexpr std::string_view STAGE_ID_LIST = "StageIdList";
    // string: play counts, decimal ints joined by ",".
    static constexpr std::string_view CONVERSION_PLAY_TIMES = "ConversionPlayTimes";
    // string: stored-collection text of the pen skins' unlock states (skin id -> unlocked).
    static constexpr std::string_view PEN_SKIN_UNLOCK_STATES = "PenSkinUnlockStates";
    // int: the selected pen skin's id.
    static constexpr std::string_view PEN_SKIN_SELECTED_ID = "PenSkinSelectedId";
    // The collection selection keys are scene settings; these are their constructor values. The
    // unlocked list is stored under the selection key followed by UNLOCKED_SUFFIX.
    static constexpr std::string_view SKIN_CHARACTER = "SKIN_CHARACTER";
    static constexpr std::string_view UNLOCKED_SUFFIX = "_UNLOCKED";
    // int: coins of solved stages not yet landed in the wallet, paid at the next start.
    static constexpr std::string_view UNPAID_STAGE_COINS = "UnpaidStageCoins";
    // int: 1 while sound effects are on, 0 when the player turned them off; on when unset.
    static constexpr std::string_view PN_SOUND_ON = "PnSoundOn";
    // int: 1 while the music loop is on, 0 when the player turned it off; on when unset.
    static constexpr std::string_view PN_MUSIC_ON = "PnMusicOn";
};

}  // namespace pn
