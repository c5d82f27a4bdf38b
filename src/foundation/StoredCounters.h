// The four counters several parts of the game share, each an int in the settings store under a
// fixed key, 0 when never written. Writing stores the value at once; any int is accepted.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/SettingsKeys.h"

namespace pn {

namespace detail {

int32_t ReadStoredCounter(std::string_view key, int32_t defaultValue);
void WriteStoredCounter(std::string_view key, int32_t value);

template <const std::string_view& Key>
class StoredCounter {
public:
    static int32_t Value() { return ReadStoredCounter(KEY, DEFAULT); }
    static void SetValue(int32_t value) { WriteStoredCounter(KEY, value); }

private:
    static constexpr std::string_view KEY = Key;
    static constexpr int32_t DEFAULT = 0;
};

}  // namespace detail

// Highest level cleared so far.
class ClearedStageLevel : public detail::StoredCounter<SettingsKeys::CLEARED_LEVEL> {};
// Number of room decoration steps bought.
class RoomLevel : public detail::StoredCounter<SettingsKeys::ROOM_LEVEL> {};
// Coin balance.
class TotalCoin : public detail::StoredCounter<SettingsKeys::TOTAL_COIN> {};
// Number of interstitial advertisements dismissed.
class InterstitialShowTimes : public detail::StoredCounter<SettingsKeys::INTERSTITIAL_SHOW_TIMES> {};

}  // namespace pn
