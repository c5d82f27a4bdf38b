// What every run does before its first frame: the data directory, the language, the
// scenes, and the start scene.
#pragma once

#include <filesystem>
#include <memory>

#include "app/CommandLine.h"

namespace pn {

class Engine;

class GameSetup {
public:
    // Null (after one clear line on standard error) when the run cannot start.
    static std::unique_ptr<GameSetup> Prepare(Engine& engine, const PlayOptions& options);

    const std::filesystem::path& DataDir() const { return _dataDir; }

private:
    std::filesystem::path _dataDir;
};

}  // namespace pn
