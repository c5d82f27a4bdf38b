// Ad unit id record.
#include "ads/AdUnits.h"

namespace pn {

// Moves the configured ids in and turns an absent rewards list into an empty one, so rewarded
// lookups need no null case. _mREC is not a parameter and starts absent.
AdUnits::AdUnits(std::optional<std::string> interstitial, std::optional<std::vector<std::string>> rewards,
                 std::optional<std::string> banner)
    : _interstitial(std::move(interstitial)),
      _rewards(rewards ? std::move(*rewards) : std::vector<std::string>{}),
      _banner(std::move(banner)) {}

bool AdUnits::HasRewared(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _rewards.size() &&
           !_rewards[static_cast<size_t>(index)].empty();
}

std::optional<std::string> AdUnits::Rewarded(int index) const {
    // A negative, out-of-range or blank entry gives nullopt, never an empty string.
    if (!HasRewared(index)) return std::nullopt;
    return _rewards[static_cast<size_t>(index)];
}

}  // namespace pn
