// Rolling-window fetch throttle.
#include "platform/remoteconfig/FetchThrottle.h"

#include <algorithm>

namespace pn {

// Drops requests outside the window, then either records NOW or computes when a slot frees; a
// refused call is not recorded.
std::optional<FetchThrottle::TimePoint> FetchThrottle::TryAcquire(TimePoint now) {
    std::erase_if(_requests, [&](TimePoint t) { return t > now || t <= now - Window; });
    std::sort(_requests.begin(), _requests.end());
    if (static_cast<int>(_requests.size()) >= MaxRequests) {
        // With 5 recorded this is the oldest. If 7 were restored, index 2 is used, because three
        // must expire before fewer than 5 remain.
        return _requests[_requests.size() - MaxRequests] + Window;
    }
    _requests.push_back(now);
    return std::nullopt;
}

}  // namespace pn
