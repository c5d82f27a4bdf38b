// Reads the content pack: assets/stages/<folder>/stage.json, one stage per folder, into
// stage models. Files are authored in picture coordinates of the 1080 x 1920 canvas
// (origin top-left, y down); the models hold world units (origin lower-left, y up).
// A malformed file yields one error line naming the file and what is wrong. Every file read
// must be a regular file whose real place (links followed) is inside the pack; a stage file
// may hold at most MAX_STAGE_FILE_BYTES and a picture at most MAX_PICTURE_BYTES.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "drawing/ImageSetModel.h"
#include "drawing/StageCatalog.h"
#include "platform/ContentFile.h"

namespace pn {

inline constexpr const char* STAGE_FILE_NAME = "stage.json";
inline constexpr uintmax_t MAX_STAGE_FILE_BYTES = 1 << 20;
inline constexpr uintmax_t MAX_PICTURE_BYTES = 8 << 20;

struct StageLoad {
    std::optional<ImageSetModel> model;
    std::string error;  // "FILE: what is wrong" when model is empty
};

struct ContentPackLoad {
    StageCatalog stages;  // ordered by id
    std::string error;    // empty on success; otherwise the first problem found

    bool Ok() const { return error.empty(); }
};

// One stage file; the pictures it names must exist beside it. PACK_ROOT is the folder its
// files must stay in; empty means the pack that holds FILE (stages/<folder>/stage.json).
StageLoad LoadStageFile(const std::filesystem::path& file, const std::filesystem::path& packRoot = {});

// Every stage under ASSETS_DIR/stages; fails on the first bad file, on a repeated id, and
// when there is no stage at all.
ContentPackLoad LoadContentPack(const std::filesystem::path& assetsDir);

}  // namespace pn
