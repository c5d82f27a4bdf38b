// Room file reader, as strict as the stage files': unknown keys, pieces off the canvas, a
// burst point outside its item and repeated names are errors naming the key.
#include "economy/content/RoomContent.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "foundation/StrictJson.h"
#include "platform/engine/RectTransform.h"

namespace pn {
namespace {

namespace fs = std::filesystem;
using namespace strict_json;

// Turns the room file into a RoomCatalog, or into one error text. The readers report a bad value
// by throwing, and LoadRoomContent catches the first failure, so a caller gets a complete room or
// an empty one with its error. ReadRoom takes the items before the decorations, because the item
// count bounds the decoration levels, and passes one set of names through both lists. ReadPiece
// reads what both kinds share, and ReadRect converts the rectangle to a centre and a size.
constexpr const char* kFolderWord = "room folder";

// [x, y, width, height] in picture coordinates, wholly on the canvas.
void ReadRect(const json& value, const std::string& where, RoomPiece& piece) {
    if (!value.is_array() || value.size() != 4) Fail(where, "must be a rectangle [x, y, width, height]");
    const float x = Number(value[0], Index(where, 0));
    const float y = Number(value[1], Index(where, 1));
    const float w = Number(value[2], Index(where, 2));
    const float h = Number(value[3], Index(where, 3));
    if (w <= 0 || h <= 0) Fail(where, "must have a width and height above 0");
    // Touching the edge is allowed: x 780 with width 300 ends exactly at 1080.
    if (x < 0 || y < 0 || x + w > kCanvasSize.x || y + h > kCanvasSize.y)
        Fail(where, "reaches outside the 1080 x 1920 canvas");
    // The file measures y down from the top, the canvas up from the bottom. The rectangle [100,
    // 200, 300, 400] gets its centre at x 250 and y 1920 - 400 = 1520.
    piece.Center = {x + w / 2, kCanvasSize.y - (y + h / 2)};
    piece.Size = {w, h};
}

void ReadPiece(const json& value, const std::string& where, const fs::path& folder, const FileRule& rule,
               std::set<std::string>& names, RoomPiece& piece) {
    piece.Name = Text(Member(value, where, "name"), Join(where, "name"));
    // The set is shared by items and decorations, so a decoration cannot reuse an item's name
    // either.
    if (!names.insert(piece.Name).second) Fail(Join(where, "name"), "is already used: " + piece.Name);
    piece.Picture =
        AssetFile(Member(value, where, "picture"), Join(where, "picture"), folder, kFolderWord, rule);
    ReadRect(Member(value, where, "rect"), Join(where, "rect"), piece);
}

RoomCatalog ReadRoom(const json& root, const fs::path& folder, const FileRule& rule) {
    // An unlisted key is an error, so the optional decorations are named here too, and a new key
    // must be added to this list as well as read below.
    ExpectObject(root, "", {"background", "items", "decorations"});
    RoomCatalog room;
    room.Background = AssetFile(Member(root, "", "background"), "background", folder, kFolderWord, rule);
    std::set<std::string> names;

    const json& items = Member(root, "", "items");
    if (!items.is_array() || items.empty()) Fail("items", "must be a non-empty list of items");
    if (items.size() > MAX_ROOM_ITEMS)
        Fail("items", "holds more than " + std::to_string(MAX_ROOM_ITEMS) + " items");
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string where = Index("items", i);
        ExpectObject(items[i], where, {"name", "picture", "rect", "crackerPos"});
        RoomItemModel item;
        ReadPiece(items[i], where, folder, rule, names, item);
        item.CrackerPos = CanvasPoint(Member(items[i], where, "crackerPos"), Join(where, "crackerPos"));
        // Measured from the centre, so half the size is the limit on each side and the border
        // itself passes: with centre x 250 and width 300, x may run from 100 to 400.
        const Vec2 offset = item.CrackerPos - item.Center;
        if (std::abs(offset.x) > item.Size.x / 2 || std::abs(offset.y) > item.Size.y / 2)
            Fail(Join(where, "crackerPos"), "lies outside the item's rectangle");
        room.Items.push_back(std::move(item));
    }

    if (const json* decorations = OptionalMember(root, "decorations")) {
        if (!decorations->is_array()) Fail("decorations", "must be a list of decorations");
        // Levels count items bought, so 3 items allow levels 0 to 3, where 3 is the full room.
        const int itemCount = static_cast<int>(room.Items.size());
        for (size_t i = 0; i < decorations->size(); ++i) {
            const json& value = (*decorations)[i];
            const std::string where = Index("decorations", i);
            ExpectObject(value, where, {"name", "picture", "rect", "startLevel", "endLevel"});
            RoomDecorationModel decoration;
            ReadPiece(value, where, folder, rule, names, decoration);
            decoration.StartLevel =
                WholeNumber(Member(value, where, "startLevel"), Join(where, "startLevel"), 0, itemCount);
            decoration.EndLevel =
                WholeNumber(Member(value, where, "endLevel"), Join(where, "endLevel"), -1, itemCount);
            // An end of -1 means no upper end and skips this test. Equal start and end levels are
            // accepted and show the piece at that one level.
            if (decoration.EndLevel >= 0 && decoration.EndLevel < decoration.StartLevel)
                Fail(where, "ends before it starts, so it would never show");
            room.Decorations.push_back(std::move(decoration));
        }
    }
    return room;
}

}  // namespace

// A missing room folder is no error: the result comes back with neither a room nor an error text.
RoomLoad LoadRoomContent(const fs::path& assetsDir) {
    RoomLoad load;
    const fs::path folder = assetsDir / "room";
    std::error_code ec;
    // With the error code passed in, a failed lookup does not throw here but counts as no folder.
    if (!fs::exists(folder, ec)) return load;
    const fs::path file = folder / ROOM_FILE_NAME;
    try {
        load.room = ReadRoom(ReadFile(file, {assetsDir, MAX_ROOM_FILE_BYTES}), folder,
                             {assetsDir, MAX_ROOM_PICTURE_BYTES});
    } catch (const std::exception& e) {  // ContentError, or a value of an unexpected kind deep inside
        // The messages from the readers name only the key, so the file's path is put in front.
        load.error = file.string() + ": " + e.what();
        load.room = {};
    }
    return load;
}

}  // namespace pn
