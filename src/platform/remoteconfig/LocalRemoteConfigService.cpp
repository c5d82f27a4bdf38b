// Fetch, activation and cache keeping of the desktop remote-config service.
#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/ConfigCache.h"
#include "platform/remoteconfig/CurlLibrary.h"
#include "platform/remoteconfig/FetchThrottle.h"

namespace pn {
namespace {

using TimePoint = std::chrono::system_clock::time_point;

nlohmann::json ToJson(const ConfigDefault& value) {
    // The JSON type follows whichever alternative the variant holds.
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

#ifndef __EMSCRIPTEN__
bool HasProtocol(const curl_version_info_data& curl, const char* name) {
    // libcurl ends its protocol list with a null pointer, which stops the loop.
    for (const char* const* p = curl.protocols; p && *p; ++p)
        if (std::strcmp(*p, name) == 0) return true;
    return false;
}
#endif

struct ParsedBody {
    bool ok = false;
    nlohmann::json values;
    std::string error;
};

// Turns a download into values or an error text. Parsing is told not to throw, so a malformed or
// empty body comes back as discarded, and valid JSON such as [] is still refused because lookups
// need an object.
ParsedBody ParseServerBody(const DownloadResult& download) {
    if (!download.ok) return {false, {}, download.error};
    auto json = nlohmann::json::parse(download.body, nullptr, false);
    if (json.is_discarded()) return {false, {}, "response is not valid JSON"};
    if (!json.is_object()) return {false, {}, "response is not a JSON object"};
    return {true, std::move(json), {}};
}

}  // namespace

// The state behind the service, held by shared_ptr so that queued jobs can finish after the
// service is gone. A fetch passes through it in steps: StartFetch decides whether to download, a
// background job downloads and parses, FinishFetch records the outcome, and Save writes the cache.
// Fetched values stay in cache.fetched, unseen by GetValue, until ActivateAsync moves them to
// cache.activated.
struct LocalRemoteConfigService::Shared {
    Shared(MainThreadDispatcher& d, LocalRemoteConfigOptions o) : dispatcher(d), options(std::move(o)) {}

    TimePoint Now() const { return options.now ? options.now() : std::chrono::system_clock::now(); }

    void StartFetch(const std::shared_ptr<Shared>& self, const TaskSource<>& source,
                    std::chrono::seconds expiration);
    void FinishFetch(const TaskSource<>& source, const ParsedBody& parsed);
    void SaveInBackground(const std::shared_ptr<Shared>& self);
    void Save();

    MainThreadDispatcher& dispatcher;
    // Const, so background jobs read it without taking the mutex.
    const LocalRemoteConfigOptions options;

    // Guards defaults, cache, throttle, info and saveRequests; savedRequest belongs to fileMutex
    // instead.
    mutable std::mutex mutex;
    nlohmann::json defaults = nlohmann::json::object();
    ConfigCacheData cache;
    FetchThrottle throttle;
    ConfigInfo info;
    uint64_t saveRequests = 0;

    std::mutex fileMutex;  // one cache write at a time; an older snapshot never wins
    uint64_t savedRequest = 0;
};

LocalRemoteConfigService::LocalRemoteConfigService(MainThreadDispatcher& dispatcher,
                                                   LocalRemoteConfigOptions options)
    : _shared(std::make_shared<Shared>(dispatcher, std::move(options))) {
    // No lock is needed here, as no other thread can reach Shared yet. The cache is read before
    // the constructor returns, so values activated in an earlier run are readable at once.
    Shared& s = *_shared;
    if (!s.options.cacheFile.empty()) {
        ConfigCacheLoad load = LoadConfigCache(s.options.cacheFile);
        if (!load.error.empty())
            Log::Warning("Remote config cache ignored (" + load.error + "); starting without it");
        if (!load.warning.empty()) Log::Warning("Remote config cache: " + load.warning);
        s.cache = std::move(load.data);
    }
    std::vector<TimePoint> requests;
    for (int64_t ticks : s.cache.requestTicks) requests.push_back(WallClock::FromTicks(ticks));
    s.throttle = FetchThrottle(std::move(requests));
    if (s.cache.fetchTimeTicks != 0) {
        s.info.lastFetchStatus = LastFetchStatus::Success;
        s.info.fetchTime = WallClock::FromTicks(s.cache.fetchTimeTicks);
    } else {
        s.info.lastFetchStatus = LastFetchStatus::Failure;  // nothing fetched yet, for no reason
    }
}

// Neither waits for nor cancels running jobs. They keep Shared alive but hold the dispatcher only
// by reference, so the dispatcher must outlive them.
LocalRemoteConfigService::~LocalRemoteConfigService() = default;

// Reports UnavailableMissing when libcurl cannot be loaded or lacks http, https or file, and
// UnavailablePermission when the cache folder cannot be created. With no cache file set, the
// folder check is skipped.
Task<DependencyStatus> LocalRemoteConfigService::CheckAndFixDependenciesAsync() {
    TaskSource<DependencyStatus> source(_shared->dispatcher);
    _shared->dispatcher.RunInBackground([shared = _shared, source] {
#ifndef __EMSCRIPTEN__  // a browser always speaks http and https
        // Also where libcurl is first loaded, off the main thread.
        const CurlLibrary* library = Curl();
        const curl_version_info_data* curl = library ? library->curl_version_info(CURLVERSION_NOW) : nullptr;
        if (!curl || !HasProtocol(*curl, "http") || !HasProtocol(*curl, "https") ||
            !HasProtocol(*curl, "file")) {
            source.SetResult(DependencyStatus::UnavailableMissing);
            return;
        }
#endif
        if (!shared->options.cacheFile.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(shared->options.cacheFile.parent_path(), ec);
            if (ec) {
                source.SetResult(DependencyStatus::UnavailablePermission);
                return;
            }
        }
        source.SetResult(DependencyStatus::Available);
    });
    return source.GetTask();
}

Task<> LocalRemoteConfigService::SetDefaultsAsync(const ConfigDefaults& defaults) {
    // Built outside the lock, then swapped in whole. The new map replaces the old one, so a key
    // missing from it loses its earlier default.
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [key, value] : defaults) map[key] = ToJson(value);
    {
        std::lock_guard lock(_shared->mutex);
        _shared->defaults = std::move(map);
    }
    return CompletedTask(_shared->dispatcher, NoResult{});
}

Task<> LocalRemoteConfigService::FetchAsync(std::chrono::seconds cacheExpiration) {
    TaskSource<> source(_shared->dispatcher);
    {
        std::lock_guard lock(_shared->mutex);
        // Set before the work is posted, so Info() shows Pending as soon as this returns.
        _shared->info.lastFetchStatus = LastFetchStatus::Pending;
    }
    _shared->dispatcher.Post(
        [shared = _shared, source, cacheExpiration] { shared->StartFetch(shared, source, cacheExpiration); });
    return source.GetTask();
}

void LocalRemoteConfigService::Shared::StartFetch(const std::shared_ptr<Shared>& self,
                                                  const TaskSource<>& source,
                                                  std::chrono::seconds expiration) {
    const TimePoint now = Now();
    // A unique_lock, because each branch must release the mutex before it completes the task or
    // logs: anything that runs then may call Info() or GetValue(), which take the same mutex.
    std::unique_lock lock(mutex);
    // Still fresh: with a fetch at 12:00 and an expiration of 3600 s, a call at 12:30 succeeds
    // without a download. An expiration of zero always goes past this check.
    if (expiration.count() > 0 && cache.fetchTimeTicks != 0 &&
        now < WallClock::FromTicks(cache.fetchTimeTicks) + expiration) {
        info.lastFetchStatus = LastFetchStatus::Success;
        lock.unlock();
        source.SetResult({});
        return;
    }
    if (options.url.empty()) {
        info.lastFetchStatus = LastFetchStatus::Failure;
        info.lastFetchFailureReason = FetchFailureReason::Error;
        lock.unlock();
        Log::Warning("Remote config fetch failed: no server is configured");
        source.SetError("no server is configured");
        return;
    }
    // Comes after the freshness and URL checks, so calls that end there use up no request. With 5
    // requests allowed per 60 s, made at seconds 0, 10, 20, 30 and 40, one at second 45 is refused
    // until second 60.
    if (auto throttledUntil = throttle.TryAcquire(now)) {
        info.lastFetchStatus = LastFetchStatus::Failure;
        info.lastFetchFailureReason = FetchFailureReason::Throttled;
        info.throttledEndTime = *throttledUntil;
        lock.unlock();
        source.SetError("fetch throttled");
        return;
    }
    // Copied from the throttle's full list, not appended, so the saved times match what the
    // throttle counts.
    cache.requestTicks.clear();
    for (TimePoint t : throttle.Requests()) cache.requestTicks.push_back(WallClock::ToTicks(t));
    lock.unlock();

    dispatcher.RunInBackground(
        [self, source] {
            ParsedBody parsed = ParseServerBody(Download(self->options.url, self->options.limits));
            // Posted back through the dispatcher rather than recorded on the download thread. The
            // save follows a failed download too, since its request time must still count after a
            // restart.
            self->dispatcher.Post([self, source, parsed = std::move(parsed)] {
                self->FinishFetch(source, parsed);
                self->SaveInBackground(self);
            });
        },
        "remote config download");
}

// A failure changes only the status and reason: values fetched earlier, and their fetch time, stay
// usable. The task completes after the lock is released.
void LocalRemoteConfigService::Shared::FinishFetch(const TaskSource<>& source, const ParsedBody& parsed) {
    const TimePoint now = Now();
    {
        std::lock_guard lock(mutex);
        if (parsed.ok) {
            cache.fetched = parsed.values;
            cache.fetchTimeTicks = WallClock::ToTicks(now);
            info.lastFetchStatus = LastFetchStatus::Success;
            info.fetchTime = now;
        } else {
            info.lastFetchStatus = LastFetchStatus::Failure;
            info.lastFetchFailureReason = FetchFailureReason::Error;
        }
    }
    if (parsed.ok) {
        source.SetResult({});
    } else {
        Log::Warning("Remote config fetch failed: " + parsed.error);
        source.SetError(parsed.error);
    }
}

Task<bool> LocalRemoteConfigService::ActivateAsync() {
    TaskSource<bool> source(_shared->dispatcher);
    _shared->dispatcher.RunInBackground([shared = _shared, source] {
        bool changed = false;
        {
            std::lock_guard lock(shared->mutex);
            if (shared->cache.fetched) {
                // Replaces the activated set whole, so keys the server no longer sends fall back
                // to their defaults.
                shared->cache.activated = std::move(*shared->cache.fetched);
                // A moved-from optional still holds a value; without the reset, the next call
                // would activate that leftover.
                shared->cache.fetched.reset();
                changed = true;
            }
        }
        // Written before the result is set, so the caller hears of the activation after the write
        // was tried.
        if (changed) shared->Save();
        source.SetResult(changed);
    });
    return source.GetTask();
}

void LocalRemoteConfigService::Shared::SaveInBackground(const std::shared_ptr<Shared>& self) {
    if (options.cacheFile.empty()) return;
    dispatcher.RunInBackground([self] { self->Save(); });
}

void LocalRemoteConfigService::Shared::Save() {
    if (options.cacheFile.empty()) return;
    ConfigCacheData snapshot;
    uint64_t request;
    {
        // The snapshot and its number are taken under one lock, so a higher number means newer
        // data. The slow file write then runs without blocking readers.
        std::lock_guard lock(mutex);
        snapshot = cache;
        request = ++saveRequests;
    }
    std::lock_guard fileLock(fileMutex);
    // If save 2 gets the file lock before save 1, savedRequest is already 2 and save 1 gives up
    // instead of overwriting newer data.
    if (request < savedRequest) return;
    savedRequest = request;
    std::string error;
    if (!SaveConfigCache(options.cacheFile, snapshot, error))
        Log::Warning("Remote config cache not written: " + error);
}

ConfigValue LocalRemoteConfigService::GetValue(std::string_view key) const {
    // The value is copied into the result under the lock, so a later activation cannot change what
    // the caller holds. A remote key wins even when its value is null.
    std::lock_guard lock(_shared->mutex);
    const std::string k(key);
    if (auto it = _shared->cache.activated.find(k); it != _shared->cache.activated.end())
        return ConfigValue(*it, ConfigValueSource::Remote);
    if (auto it = _shared->defaults.find(k); it != _shared->defaults.end())
        return ConfigValue(*it, ConfigValueSource::Default);
    return {};
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
    std::lock_guard lock(_shared->mutex);
    // The set removes duplicates and sorts: activated b, a with defaults b, c gives a, b, c.
    std::set<std::string> keys;
    for (const auto& [key, value] : _shared->cache.activated.items()) keys.insert(key);
    for (const auto& [key, value] : _shared->defaults.items()) keys.insert(key);
    return {keys.begin(), keys.end()};
}

ConfigInfo LocalRemoteConfigService::Info() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->info;
}

}  // namespace pn
