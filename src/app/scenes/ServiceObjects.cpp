// Service scene objects and the local services they talk to.
#include "app/scenes/ServiceObjects.h"

#include <cstdio>
#include <random>

#include "app/AppConfig.h"
#include "economy/OfflineRewardManager.h"
#include "platform/analytics/LocalAnalyticsSdks.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/remoteconfig/LocalRemoteConfigService.h"
#include "services/FirebaseEventSender.h"
#include "services/GameAnalyticsEventSender.h"
#include "services/NotificationManager.h"
#include "services/RemoteConfigDataStore.h"
#include "services/TenjinManager.h"

namespace pn {
namespace {

std::string NewSessionId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

// The clock of whichever engine runs now, so a service never keeps a finished engine's.
std::chrono::system_clock::time_point EngineNow() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Clock().UtcNow() : std::chrono::system_clock::now();
}

}  // namespace

void InstallPlatformServices(Engine& engine, const std::filesystem::path& dataDir) {
    LocalRemoteConfigOptions options;
    options.url = AppConfig::Current().remoteConfig.url;
    options.cacheFile = dataDir / "remoteconfig" / "cache.json";
    options.now = EngineNow;
    RemoteConfigService::SetDefaultInstance(
        std::make_shared<LocalRemoteConfigService>(engine.Dispatcher(), std::move(options)));
    InstallLocalAnalytics(dataDir, NewSessionId(), EngineNow);
    LocalNotificationService::Install(std::make_shared<LocalNotificationService>(NotificationsFile(dataDir)));
}

void UninstallPlatformServices() {
    RemoteConfigService::SetDefaultInstance(nullptr);
    IAnalytics::Install(nullptr);
    IProgressionAnalytics::Install(nullptr);
    IAttribution::Install(nullptr);
    LocalNotificationService::Install(nullptr);
}

void BuildServiceObjects(Engine& engine) {
    GameObject& storeObject = engine.CreateObject("RemoteConfigDataStore");
    if (!RemoteConfigService::DefaultInstance()) {
        Log::Warning("No remote-config service was set up for this run; remote values stay offline");
        LocalRemoteConfigOptions offline;
        offline.now = EngineNow;
        auto fallback = std::make_shared<LocalRemoteConfigService>(engine.Dispatcher(), std::move(offline));
        RemoteConfigService::SetDefaultInstance(fallback);
        // The fallback works through this engine's dispatcher, so it must not outlive the
        // store that uses it (the store lives until the engine shuts down).
        std::weak_ptr<LocalRemoteConfigService> weak = fallback;
        storeObject.OnDestroyed([weak] {
            auto installed = RemoteConfigService::DefaultInstance();
            if (installed && installed == weak.lock()) RemoteConfigService::SetDefaultInstance(nullptr);
        });
    }
    storeObject.AddComponent<RemoteConfigDataStore>();
    engine.CreateObject("FirebaseEventSender").AddComponent<FirebaseEventSender>();
    engine.CreateObject("GameAnalyticsEventSender").AddComponent<GameAnalyticsEventSender>();
    engine.CreateObject("TenjinManager").AddComponent<TenjinManager>();
    // Its view comes with the stage screen, which hands it over (FindOfflineRewardManager).
    engine.CreateObject(kOfflineRewardManagerName).AddComponent<OfflineRewardManager>();
    engine.CreateObject("NotificationManager").AddComponent<NotificationManager>().forDebug =
        AppConfig::Current().notifications.debugSeconds;
}

OfflineRewardManager* FindOfflineRewardManager(Engine& engine) {
    GameObject* object = engine.Find(kOfflineRewardManagerName);
    return object ? object->GetComponent<OfflineRewardManager>() : nullptr;
}

std::filesystem::path NotificationsFile(const std::filesystem::path& dataDir) {
    return dataDir / "notifications" / "notifications.json";
}

}  // namespace pn
