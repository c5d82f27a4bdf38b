// Reads the content pack: assets/stages/<folder>/stage.json, one stage per folder, into
// stage models. Files are authored in picture coordinates of the 1080 x 1920 canvas
// (origin top-left, y down); the models hold world units (origin lower-left, y up).
// A malformed file yields one error line naming the file and what is wrong.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "drawing/ImageSetModel.h"
#include "drawing/StageCatalog.h"

namespace pn {

inline constexpr const char* STAGE_FILE_NAME = "stage.json";

struct StageLoad {
    std::optional<ImageSetModel> model;
    std::string error;  // "FILE: what is wrong" when model is empty
};

struct ContentPackLoad {
    StageCatalog stages;  // ordered by id
    std::string error;    // empty on success; otherwise the first problem found

    bool Ok() const { return error.empty(); }
};

// One stage file; the pictures it names must exist beside it.
StageLoad LoadStageFile(const std::filesystem::path& file);

// Every stage under ASSETS_DIR/stages; fails on the first bad file, on a repeated id, and
// when there is no stage at all.
ContentPackLoad LoadContentPack(const std::filesystem::path& assetsDir);

// The content pack: $PALETTENEST_ASSETS when set, else the repository's assets
// (PN_SOURCE_DIR/assets) when it exists, else "assets" beside the running program (EXECUTABLE_DIR).
std::filesystem::path DefaultAssetsDir(const std::filesystem::path& executableDir = {});

}  // namespace pn
