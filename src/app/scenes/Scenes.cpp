// Scene registry of the game.
#include "app/scenes/Scenes.h"

#include "app/scenes/GalleryScene.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "platform/engine/Engine.h"

namespace pn {

// Scenes are stored by name as build functions. The game scene's lambda holds content by
// reference, while DefaultStartScene asks the engine what is registered, so it gives the loading
// scene only after RegisterScenes has run.
void RegisterScenes(Engine& engine, const GameContent& content) {
    engine.RegisterScene(kLoadingSceneName, BuildLoadingScene);
    engine.RegisterScene(kGameSceneName, [&content](Engine& e) { BuildGameScene(e, content); });
    RegisterGalleryScene(engine);
}

std::string DefaultStartScene(const Engine& engine) {
    return engine.HasScene("LoadingScene") ? "LoadingScene" : kGameSceneName;
}

}  // namespace pn
