// The remote-config service as the game sees it: a dependency check, registered defaults,
// a fetch with a cache expiration, activation of what was fetched, typed reads and the
// record of the last fetch. The app installs one instance at start-up; the game reaches it
// through DefaultInstance(). Every method is safe to call from any thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/remoteconfig/ConfigValue.h"
#include "platform/remoteconfig/Task.h"

namespace pn {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
// Invalid: no fetch has failed yet.
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    using TimePoint = std::chrono::system_clock::time_point;

    LastFetchStatus lastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    TimePoint throttledEndTime{};  // the epoch while not throttled
    TimePoint fetchTime{};         // last successful fetch; the epoch before the first
};

using ConfigDefault = std::variant<double, int64_t, bool, std::string>;
// Key -> default, in registration order.
using ConfigDefaults = std::vector<std::pair<std::string, ConfigDefault>>;

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Replaces every registered default.
    virtual Task<> SetDefaultsAsync(const ConfigDefaults& defaults) = 0;
    // Asks the server unless the last successful fetch is younger than CACHE_EXPIRATION.
    virtual Task<> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    // Makes the last fetched values current; the result says whether anything was new.
    virtual Task<bool> ActivateAsync() = 0;

    virtual ConfigValue GetValue(std::string_view key) const = 0;
    // Keys with a default or an activated value, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    virtual ConfigInfo Info() const = 0;

    // Null until the app has installed one.
    static std::shared_ptr<RemoteConfigService> DefaultInstance();
    static void SetDefaultInstance(std::shared_ptr<RemoteConfigService> service);
};

}  // namespace pn
