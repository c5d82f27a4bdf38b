// Scene registry of the game.
#include "app/scenes/Scenes.h"

#include "app/scenes/GalleryScene.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/LoadingScene.h"
#include "platform/engine/Engine.h"
#include "skins/SkinImageSet.h"

namespace pn {

void RegisterScenes(Engine& engine, const StageCatalog& stages, const std::vector<SkinImageSet>& skins) {
    engine.RegisterScene(kLoadingSceneName, BuildLoadingScene);
    engine.RegisterScene(kGameSceneName, [&stages, &skins](Engine& e) { BuildGameScene(e, stages, skins); });
    RegisterGalleryScene(engine);
}

std::string DefaultStartScene(const Engine& engine) {
    return engine.HasScene("LoadingScene") ? "LoadingScene" : kGameSceneName;
}

}  // namespace pn
