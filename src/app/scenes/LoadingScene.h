// The loading scene: a soft background, the game's title and a rounded progress bar that
// LoadSceneScript fills before it loads the game scene.
#pragma once

#include "platform/render/Picture.h"

namespace pn {

class Engine;

inline constexpr const char* kLoadingSceneName = "LoadingScene";

void BuildLoadingScene(Engine& engine);

// The background as the scene draws it, from a small raster of the SVG, and the SVG itself.
PictureRef LoadingBackground();
PictureRef LoadingBackgroundSvg();

}  // namespace pn
