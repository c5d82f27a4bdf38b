// The fetch throttle: at most MaxRequests server requests in any rolling Window. A request
// beyond that is refused until the oldest one in the window has aged out. Request times are
// kept with the cache, so restarting the app does not reset the count; times later than
// "now" (the clock was set back) are forgotten rather than blocking fetches indefinitely.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace pn {

class FetchThrottle {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr int MaxRequests = 5;
    static constexpr std::chrono::seconds Window{60};

    FetchThrottle() = default;
    explicit FetchThrottle(std::vector<TimePoint> requests) : _requests(std::move(requests)) {}

    // Records a request at NOW and returns nullopt, or returns when the throttle ends.
    std::optional<TimePoint> TryAcquire(TimePoint now);
    const std::vector<TimePoint>& Requests() const { return _requests; }

private:
    std::vector<TimePoint> _requests;  // oldest first, all within the window
};

}  // namespace pn
