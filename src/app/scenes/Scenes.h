// The scenes a run can start on, registered by name.
#pragma once

#include <string>

namespace pn {

class Engine;
class StageCatalog;
struct RoomCatalog;

inline constexpr const char* kGameSceneName = "GameScene";

// STAGES and ROOM must outlive the engine's scene loads.
void RegisterScenes(Engine& engine, const StageCatalog& stages, const RoomCatalog& room);
// The loading scene when there is one, else the game scene.
std::string DefaultStartScene(const Engine& engine);

}  // namespace pn
