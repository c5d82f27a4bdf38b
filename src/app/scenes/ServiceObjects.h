// The remote-config store and the analytics components of the game scene, and the local
// services under them.
#pragma once

#include <filesystem>

namespace pn {

class Engine;

// Starts this run's remote-config service (with AppConfig::Current()'s URL, its cache in
// DATA_DIR/remoteconfig) and the three analytics services (DATA_DIR/analytics). Call once
// before the first scene loads, and UninstallPlatformServices before the engine goes.
void InstallPlatformServices(Engine& engine, const std::filesystem::path& dataDir);
void UninstallPlatformServices();

// Adds the scene objects RemoteConfigDataStore, FirebaseEventSender,
// GameAnalyticsEventSender and TenjinManager. Without installed services the remote config
// runs offline (no cache) and analytics events are dropped, each with a warning.
void BuildServiceObjects(Engine& engine);

}  // namespace pn
