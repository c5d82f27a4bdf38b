// The scenes a run can start on, registered by name.
#pragma once

#include <string>

namespace pn {

class Engine;

inline constexpr const char* kGameSceneName = "GameScene";

void RegisterScenes(Engine& engine);
// The loading scene when there is one, else the game scene.
std::string DefaultStartScene(const Engine& engine);

}  // namespace pn
