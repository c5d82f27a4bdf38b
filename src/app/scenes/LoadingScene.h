// The loading scene: a soft background, the game's title and a rounded progress bar that
// LoadSceneScript fills before it loads the game scene.
#pragma once

#include "platform/render/Picture.h"

namespace pn {

class Engine;

inline constexpr const char* kLoadingSceneName = "LoadingScene";

void BuildLoadingScene(Engine& engine);

// The bar's empty track: one white pixel the renderer stretches over it, so the first frame of
// a start draws pictures only. On the GL renderer the first solid fill of a run costs several
// milliseconds (the driver compiles the program that fills), which the bar's fill then pays a
// frame or more later, not the first frame.
PictureRef LoadingBarTrack();

// The background as the scene draws it, from a small raster of the SVG, and the SVG itself.
// Rasterising takes a few milliseconds, so a start begins it on a thread of its own while the
// window opens (StartLoadingBackground: UI art is read there until the next scene built takes
// the raster, so call it only before anything else reads UI art); the scene built next takes
// that raster, and each one after rasterises its own.
PictureRef LoadingBackground();
void StartLoadingBackground();
PictureRef LoadingBackgroundSvg();

}  // namespace pn
