// The offline reward's rate.
#include "foundation/OfflineRewardRate.h"

#include <algorithm>

namespace pn::OfflineRewardRate {

int AmountForSeconds(int64_t leaving) {
    if (leaving < kSecondsPerStep) return 0;
    const int64_t steps = leaving / kSecondsPerStep;
    // Steps are capped at 250 / 5 = 50 before multiplying: 5400 seconds give 3 steps, so 15 coins.
    return static_cast<int>(std::min<int64_t>(steps, kMaxAmount / kCoinsPerStep) * kCoinsPerStep);
}

}  // namespace pn::OfflineRewardRate
