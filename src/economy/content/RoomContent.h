// Reads the room from the content pack: assets/room/room.json names the empty room's
// picture, the items in purchase order (each with its place and the point its purchase
// burst goes off) and the decorations that show within a range of room levels. Authored in
// picture coordinates of the 1080 x 1920 canvas (y down); the models hold world units (y up).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace pn {

inline constexpr const char* ROOM_FILE_NAME = "room.json";
// Prices grow by 100 per item; far fewer items keep every price well inside an int.
inline constexpr int MAX_ROOM_ITEMS = 1000;
inline constexpr uintmax_t MAX_ROOM_FILE_BYTES = 1 << 20;
inline constexpr uintmax_t MAX_ROOM_PICTURE_BYTES = 8 << 20;

struct RoomPiece {
    std::string Name;
    std::filesystem::path Picture;
    Vec2 Center;  // world
    Vec2 Size;
};

struct RoomItemModel : RoomPiece {
    Vec2 CrackerPos;  // world; where the purchase burst goes off
};

struct RoomDecorationModel : RoomPiece {
    int StartLevel = 0;
    int EndLevel = -1;  // negative for no upper end
};

struct RoomCatalog {
    std::filesystem::path Background;  // empty when the pack has no room
    std::vector<RoomItemModel> Items;  // purchase order
    std::vector<RoomDecorationModel> Decorations;

    bool Empty() const { return Items.empty(); }
};

struct RoomLoad {
    RoomCatalog room;
    std::string error;  // "FILE: what is wrong", empty on success

    bool Ok() const { return error.empty(); }
};

// ASSETS_DIR/room/room.json. A pack without a room folder loads as an empty room (the
// game then has no room button); a room folder without a valid file is an error. Every file
// read must be a regular file whose real place (links followed) is inside ASSETS_DIR.
RoomLoad LoadRoomContent(const std::filesystem::path& assetsDir);

}  // namespace pn
