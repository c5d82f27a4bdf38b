// Start-up shared by window and headless runs.
#include "app/GameSetup.h"

#include <iostream>
#include <system_error>

#include "app/scenes/Scenes.h"
#include "platform/DataDir.h"
#include "platform/engine/Engine.h"

namespace pn {

std::unique_ptr<GameSetup> GameSetup::Prepare(Engine& engine, const PlayOptions& options) {
    auto setup = std::make_unique<GameSetup>();
    setup->_dataDir = ResolveDataDir(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(setup->_dataDir, error);
    if (error || !std::filesystem::is_directory(setup->_dataDir)) {
        std::cerr << "cannot use data directory " << setup->_dataDir.string() << ": " << error.message() << '\n';
        return nullptr;
    }

    RegisterScenes(engine);
    const std::string scene = options.scene.value_or(DefaultStartScene(engine));
    if (!engine.HasScene(scene)) {
        std::cerr << "unknown scene " << scene << '\n';
        return nullptr;
    }
    engine.LoadSceneNow(scene);
    return setup;
}

}  // namespace pn
