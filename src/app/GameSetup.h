// What every run does before its first frame: the configuration, the data directory,
// the settings store and the local services, the language, the scenes, the start scene.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "drawing/StageCatalog.h"

namespace pn {

class Engine;

// Lives for the whole run: it owns the settings store the game writes through.
class GameSetup {
public:
    GameSetup() = default;
    ~GameSetup();
    GameSetup(const GameSetup&) = delete;
    GameSetup& operator=(const GameSetup&) = delete;

    // Null (after one clear line on standard error) when the run cannot start.
    static std::unique_ptr<GameSetup> Prepare(Engine& engine, const PlayOptions& options);

    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    std::filesystem::path _dataDir;
    bool _ownsStore = false;
    bool _servicesInstalled = false;
    bool _audioOpen = false;
    Engine* _engine = nullptr;
    GameContent _content;  // the content pack, read once for every load of the game scene
};

}  // namespace pn
