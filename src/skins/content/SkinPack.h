// Reads the pen skins of the content pack: assets/skins/skins.json lists the catalogue in
// its order (the first is the starter skin), each skin with its id, name, stroke look and
// three pictures in the same folder. A malformed file, an empty catalogue, a repeated id or
// a missing picture yields one error line naming the file and what is wrong. Every file is
// read through the content pack's guarded reader: inside the pack, regular, within its limit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "skins/SkinImageSet.h"

namespace pn {

inline constexpr const char* SKIN_FILE_NAME = "skins.json";
// Bounds on what one file of the skins folder may hold.
inline constexpr uintmax_t MAX_SKIN_FILE_BYTES = 1 << 20;
inline constexpr uintmax_t MAX_SKIN_PICTURE_BYTES = 8 << 20;

struct SkinPackLoad {
    std::vector<SkinImageSet> skins;                  // catalogue order
    std::vector<std::filesystem::path> pictureFiles;  // every picture named, for the content check
    std::string error;                                // empty on success

    bool Ok() const { return error.empty(); }
};

// ASSETS_DIR/skins/skins.json.
SkinPackLoad LoadSkinPack(const std::filesystem::path& assetsDir);

}  // namespace pn
