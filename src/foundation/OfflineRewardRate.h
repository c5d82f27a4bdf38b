// What a time away is worth. The offline reward pays it and the call-back notifications
// announce it, so the rate lives below both.
#pragma once

#include <cstdint>

namespace pn::OfflineRewardRate {

inline constexpr int kSecondsPerStep = 1800;
inline constexpr int kCoinsPerStep = 5;
inline constexpr int kMaxAmount = 250;

// Coins for LEAVING seconds away: a step's coins per whole step, at most the cap. Any count of
// seconds, so long absences cannot overflow.
int AmountForSeconds(int64_t leaving);

}  // namespace pn::OfflineRewardRate
