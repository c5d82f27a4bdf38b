// The remote-config store and the analytics components of the game scene, and the local
// services under them.
#pragma once

#include <filesystem>

namespace pn {

class Engine;

// Starts this run's remote-config service (with AppConfig::Current()'s URL, its cache in
// DATA_DIR/remoteconfig), the three analytics services (DATA_DIR/analytics) and the local
// ad network (AppConfig::Current()'s "ads", seeded by the engine's seed). Call once
// before the first scene loads, and UninstallPlatformServices before the engine goes.
void InstallPlatformServices(Engine& engine, const std::filesystem::path& dataDir);
void UninstallPlatformServices();

// Adds the scene objects RemoteConfigDataStore, FirebaseEventSender,
// GameAnalyticsEventSender, TenjinManager and the ad manager (MaxManager, with the build's
// ad unit ids and SDK key). Without installed services the remote config
// runs offline (no cache) and analytics events are dropped, each with a warning.
void BuildServiceObjects(Engine& engine);

}  // namespace pn
