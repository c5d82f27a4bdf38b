// The loading scene: a soft background, the game's title and a rounded progress bar that
// LoadSceneScript fills before it loads the game scene.
#pragma once

namespace pn {

class Engine;

inline constexpr const char* kLoadingSceneName = "LoadingScene";

void BuildLoadingScene(Engine& engine);

}  // namespace pn
