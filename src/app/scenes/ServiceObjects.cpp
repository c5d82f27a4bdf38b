// Service scene objects and the local services they talk to.
#include "app/scenes/ServiceObjects.h"

#include <cstdio>
#include <random>

#include "ads/MaxManager.h"
#include "app/AppConfig.h"
#include "economy/OfflineRewardManager.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/analytics/LocalAnalyticsSdks.h"
#include "platform/build/BuildSettings.h"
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

// Sets up the process-wide services of a run and, separately, the scene objects that work with
// them. InstallPlatformServices puts the remote config, analytics, ad network and notifications
// behind static interfaces, and UninstallPlatformServices replaces them with null.
// BuildServiceObjects then fills a scene with components, and creates an offline remote-config
// service first when none is installed. Ad ids and the SDK key come from the build settings, and
// the other options from AppConfig.
std::string NewSessionId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        // Zero padding keeps each part at eight digits, so the id is always 32 hex characters; the
        // ninth byte of the buffer holds the terminator.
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

// "a, b,c" -> {"a", "b", "c"}; an empty text is an empty list.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // The test allows start to equal the size, so a trailing comma gives a last, empty id: "a,"
    // yields "a" and "". The separate test for an empty text keeps that case from yielding one
    // empty id.
    while (start <= text.size() && !text.empty()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        std::string id = text.substr(start, comma - start);
        id.erase(0, id.find_first_not_of(' '));
        // For a piece of spaces only, the erase above has already emptied it; here npos + 1 wraps
        // to 0, so erasing from 0 is still valid.
        id.erase(id.find_last_not_of(' ') + 1);
        ids.push_back(std::move(id));
        start = comma + 1;
    }
    return ids;
}

void AddAdManager(Engine& engine) {
    MaxManager& ads = engine.CreateObject("MaxManager").AddComponent<MaxManager>();
    ads.androidAdUnits =
        AdUnits(BuildSettings::Get("adInterstitialUnit"), SplitIds(BuildSettings::Get("adRewardedUnits")),
                BuildSettings::Get("adBannerUnit"));
    ads.sdkKey = BuildSettings::Get("adSdkKey");
}

}  // namespace

void InstallPlatformServices(Engine& engine, const std::filesystem::path& dataDir) {
    LocalRemoteConfigOptions options;
    options.url = AppConfig::Current().remoteConfig.url;
    options.cacheFile = dataDir / "remoteconfig" / "cache.json";
    // The function itself is handed over, not a time, so the engine is looked up again whenever
    // the service asks for the clock.
    options.now = EngineNow;
    RemoteConfigService::SetDefaultInstance(
        std::make_shared<LocalRemoteConfigService>(engine.Dispatcher(), std::move(options)));
    InstallLocalAnalytics(dataDir, NewSessionId(), EngineNow);
    const AdsSettings& ads = AppConfig::Current().ads;
    // The engine's seed goes in with the fill, delay and failure settings, so runs with the same
    // seed and settings start the ad network from the same inputs.
    IAdMediationSdk::Install(
        MakeLocalAdNetwork(engine, {ads.fill, ads.loadSeconds, ads.failDisplay, engine.Seed()}));
    LocalNotificationService::Install(std::make_shared<LocalNotificationService>(NotificationsFile(dataDir)));
}

void UninstallPlatformServices() {
    RemoteConfigService::SetDefaultInstance(nullptr);
    IAnalytics::Install(nullptr);
    IProgressionAnalytics::Install(nullptr);
    IAttribution::Install(nullptr);
    IAdMediationSdk::Install(nullptr);
    LocalNotificationService::Install(nullptr);
}

void BuildServiceObjects(Engine& engine) {
    GameObject& storeObject = engine.CreateObject("RemoteConfigDataStore");
    // The fallback has to be installed before the store component is added further down, so that
    // the store finds a default instance. It gets neither a URL nor a cache file.
    if (!RemoteConfigService::DefaultInstance()) {
        Log::Warning("No remote-config service was set up for this run; remote values stay offline");
        LocalRemoteConfigOptions offline;
        offline.now = EngineNow;
        auto fallback = std::make_shared<LocalRemoteConfigService>(engine.Dispatcher(), std::move(offline));
        RemoteConfigService::SetDefaultInstance(fallback);
        // The fallback works through this engine's dispatcher, so it must not outlive the
        // store that uses it (the store lives until the engine shuts down).
        std::weak_ptr<LocalRemoteConfigService> weak = fallback;
        // A weak pointer is captured so that this handler does not itself keep the fallback alive.
        storeObject.OnDestroyed([weak] {
            auto installed = RemoteConfigService::DefaultInstance();
            // The default is cleared only while it is still this fallback; a service installed in
            // the meantime stays in place.
            if (installed && installed == weak.lock()) RemoteConfigService::SetDefaultInstance(nullptr);
        });
    }
    storeObject.AddComponent<RemoteConfigDataStore>();
    engine.CreateObject("FirebaseEventSender").AddComponent<FirebaseEventSender>();
    engine.CreateObject("GameAnalyticsEventSender").AddComponent<GameAnalyticsEventSender>();
    engine.CreateObject("TenjinManager").AddComponent<TenjinManager>();
    AddAdManager(engine);
    // Its view comes with the stage screen, which hands it over (FindOfflineRewardManager).
    engine.CreateObject(kOfflineRewardManagerName).AddComponent<OfflineRewardManager>();
    engine.CreateObject("NotificationManager").AddComponent<NotificationManager>().forDebug =
        AppConfig::Current().notifications.debugSeconds;
}

OfflineRewardManager* FindOfflineRewardManager(Engine& engine) {
    GameObject* object = engine.Find(kOfflineRewardManagerName);
    // Null covers both a missing object and an object without the component, so callers need a
    // single check.
    return object ? object->GetComponent<OfflineRewardManager>() : nullptr;
}

std::filesystem::path NotificationsFile(const std::filesystem::path& dataDir) {
    return dataDir / "notifications" / "notifications.json";
}

}  // namespace pn
