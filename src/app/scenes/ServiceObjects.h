// The remote-config store and the analytics components of the game scene, and the local
// services under them.
#pragma once

#include <filesystem>

namespace pn {

class Engine;
class OfflineRewardManager;

inline constexpr const char* kOfflineRewardManagerName = "OfflineRewardManager";

// Starts this run's remote-config service (with AppConfig::Current()'s URL, its cache in
// DATA_DIR/remoteconfig), the three analytics services (DATA_DIR/analytics), the local
// ad network (AppConfig::Current()'s "ads", seeded by the engine's seed) and the local
// notifications (DATA_DIR/notifications). Call once
// before the first scene loads, and UninstallPlatformServices before the engine goes.
void InstallPlatformServices(Engine& engine, const std::filesystem::path& dataDir);
void UninstallPlatformServices();

// Adds the scene objects RemoteConfigDataStore, FirebaseEventSender,
// GameAnalyticsEventSender, TenjinManager, the ad manager (MaxManager, with the build's
// ad unit ids and SDK key), OfflineRewardManager and NotificationManager. Without installed
// services the remote config runs offline (no cache) and analytics events are dropped,
// each with a warning.
void BuildServiceObjects(Engine& engine);

// The offline reward of the scene being built, or null; the stage screen gives it its view.
OfflineRewardManager* FindOfflineRewardManager(Engine& engine);

// Where a data directory keeps the scheduled notifications.
std::filesystem::path NotificationsFile(const std::filesystem::path& dataDir);

}  // namespace pn
