// The scenes a run can start on, registered by name.
#pragma once

#include <string>
#include <vector>

namespace pn {

class Engine;
class StageCatalog;
struct GameContent;

inline constexpr const char* kGameSceneName = "GameScene";

// CONTENT must outlive the engine's scene loads.
void RegisterScenes(Engine& engine, const GameContent& content);
// The loading scene when there is one, else the game scene.
std::string DefaultStartScene(const Engine& engine);

}  // namespace pn
