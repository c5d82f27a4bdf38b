// One run of the game's service objects for tests: an engine on a virtual clock, the local
// remote-config service (with a URL or none, its cache in DIR), the local analytics services
// and the settings store in DIR, so a second ServiceRun on the same DIR is the next start.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/LocalAnalyticsSdks.h"
#include "platform/engine/Engine.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "platform/settings/SettingsStore.h"
#include "services/RemoteConfigDataStore.h"

namespace pn::testing {

inline const WallClock::TimePoint kRunStart = *WallClock::ParseIso8601("2026-12-23T08:00:00Z");

class ServiceRun {
public:
    ServiceRun(const std::filesystem::path& dir, std::string url, DownloadLimits limits = {},
               bool installService = true)
        : _dir(dir) {
        SettingsStore::Install(OpenSettingsStore(dir));
        LocalRemoteConfigOptions options;
        options.url = std::move(url);
        options.cacheFile = dir / "remoteconfig" / "cache.json";
        options.limits = limits;
        options.now = [this] { return engine.Clock().UtcNow(); };
        service = std::make_shared<LocalRemoteConfigService>(engine.Dispatcher(), std::move(options));
        if (installService) InstallService();
        InstallLocalAnalytics(dir, "test-session", [this] { return engine.Clock().UtcNow(); });
    }
    ~ServiceRun() {
        engine.Dispatcher().WaitForBackgroundWork();
        engine.Shutdown();
        engine.Dispatcher().WaitForBackgroundWork();
        RemoteConfigService::SetDefaultInstance(nullptr);
        IAnalytics::Install(nullptr);
        IProgressionAnalytics::Install(nullptr);
        IAttribution::Install(nullptr);
        SettingsStore::Uninstall();
    }
    ServiceRun(const ServiceRun&) = delete;
    ServiceRun& operator=(const ServiceRun&) = delete;

    void InstallService() { RemoteConfigService::SetDefaultInstance(service); }

    RemoteConfigDataStore& AddStore() {
        return engine.CreateObject("RemoteConfigDataStore").AddComponent<RemoteConfigDataStore>();
    }

    // Frames at 60 per second; background work posts before each frame, as in headless runs.
    void Run(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine.Dispatcher().WaitForBackgroundWork();
            engine.Step(1.0 / 60.0);
        }
    }

    std::vector<std::string> FileLines(const std::string& name) const {
        std::ifstream in(_dir / "analytics" / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    Engine engine{WallClock::Virtual(kRunStart), 1};
    std::shared_ptr<LocalRemoteConfigService> service;

private:
    std::filesystem::path _dir;
};

}  // namespace pn::testing
