// The desktop remote-config service: the server is a JSON object of key -> value at a
// file:// or http(s):// URL; activated values and the fetch record live in a cache file in
// the data directory. With no URL every fetch fails the way it does on a phone without
// network. Downloads, the dependency check and cache writes run as the dispatcher's
// background work; the clock is read only in steps posted to the main thread, so a headless
// run with a virtual clock logs the same times every run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/remoteconfig/RemoteConfigService.h"
#include "platform/remoteconfig/UrlDownload.h"

namespace pn {

struct LocalRemoteConfigOptions {
    std::string url;                  // empty: no server
    std::filesystem::path cacheFile;  // empty: nothing is kept between runs
    DownloadLimits limits;
    std::function<std::chrono::system_clock::time_point()> now;  // the wall clock; main thread only
};

class LocalRemoteConfigService final : public RemoteConfigService {
public:
    LocalRemoteConfigService(MainThreadDispatcher& dispatcher, LocalRemoteConfigOptions options);
    ~LocalRemoteConfigService() override;

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    Task<> SetDefaultsAsync(const ConfigDefaults& defaults) override;
    Task<> FetchAsync(std::chrono::seconds cacheExpiration) override;
    Task<bool> ActivateAsync() override;

    ConfigValue GetValue(std::string_view key) const override;
    std::vector<std::string> Keys() const override;
    ConfigInfo Info() const override;

private:
    struct Shared;
    std::shared_ptr<Shared> _shared;  // background work holds it too
};

}  // namespace pn
