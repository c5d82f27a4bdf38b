// The room file of the content pack: the shipped room loads as the game needs it, and each
// kind of authoring mistake is one error naming the key.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "drawing/content/ContentPack.h"
#include "economy/content/RoomContent.h"
#include "platform/engine/RectTransform.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using nlohmann::json;

// Loads room packs through LoadRoomContent, first the shipped assets and then small packs written
// to a temporary folder, and checks either the returned catalog or the error text. The RoomFile
// fixture holds one good room as JSON. A test changes one value in a copy, and Load writes it to
// room/room.json and reads it back, so an error can come only from that change. Where a mistake in
// a value is reported, the catalog is expected to stay empty rather than half filled.
TEST(RoomContent, ShippedRoomHasAtLeastTwelveItemsWithBurstsOnTheirItems) {
    const RoomLoad load = LoadRoomContent(DefaultAssetsDir());
    ASSERT_TRUE(load.Ok()) << load.error;
    const RoomCatalog& room = load.room;
    // This has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_GE(room.Items.size(), 12u);
    EXPECT_EQ(room.Items.front().Name, "Rug");
    for (const RoomItemModel& item : room.Items) {
        SCOPED_TRACE(item.Name);
        // Half the size to either side of the centre is the item's rectangle, edges included, so a
        // burst may sit on the border but not beyond it.
        EXPECT_LE(std::abs(item.CrackerPos.x - item.Center.x), item.Size.x / 2);
        EXPECT_LE(std::abs(item.CrackerPos.y - item.Center.y), item.Size.y / 2);
    }
    // Some decorations leave as the room fills and some arrive.
    bool leaves = false, arrives = false;
    for (const RoomDecorationModel& decoration : room.Decorations) {
        // An end level of -1 means the decoration never leaves, so 0 or more marks one that does.
        leaves |= decoration.EndLevel >= 0;
        arrives |= decoration.StartLevel > 0;
    }
    EXPECT_TRUE(leaves);
    EXPECT_TRUE(arrives);
}

TEST(RoomContent, PackWithoutARoomFolderHasNoRoom) {
    testing::TempDir dir;
    const RoomLoad load = LoadRoomContent(dir.Path());
    EXPECT_TRUE(load.Ok());
    EXPECT_TRUE(load.room.Empty());
}

class RoomFile : public ::testing::Test {
protected:
    // The entries of Good() share this one picture, because a picture name must lead to an
    // existing file. The stream is a temporary, so the file is closed and complete before a load
    // reads it.
    RoomFile() {
        std::filesystem::create_directories(dir.Path() / "room");
        std::ofstream(dir.Path() / "room" / "a.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    }
    // Parses afresh on each call, so a test may alter its copy freely. The Rug covers x 100 to 500
    // and y 1300 to 1500, and its two items make 2 the highest level a decoration may name.
    static json Good() {
        return json::parse(R"({
            "background": "a.svg",
            "items": [{"name": "Rug", "picture": "a.svg", "rect": [100, 1300, 400, 200], "crackerPos": [300, 1400]},
                      {"name": "Lamp", "picture": "a.svg", "rect": [500, 200, 100, 300], "crackerPos": [550, 450]}],
            "decorations": [{"name": "Bulb", "picture": "a.svg", "rect": [520, 200, 60, 200],
                             "startLevel": 0, "endLevel": 1}]})");
    }
    RoomLoad Load(const json& room) {
        // Truncating replaces the room of the case before, so one fixture can load many variants
        // in turn.
        std::ofstream(dir.Path() / "room" / "room.json", std::ios::trunc) << room.dump();
        return LoadRoomContent(dir.Path());
    }
    testing::TempDir dir;
};

TEST_F(RoomFile, GoodFileGivesWorldPlaces) {
    const RoomLoad load = Load(Good());
    ASSERT_TRUE(load.Ok()) << load.error;
    ASSERT_EQ(load.room.Items.size(), 2u);
    const RoomItemModel& rug = load.room.Items[0];
    // The file measures y down from the top and the world measures it up from the bottom. The
    // centre is 100 + 400 / 2 = 300 across and 1300 + 200 / 2 = 1400 down, hence the subtraction
    // from the canvas height.
    EXPECT_EQ(rug.Center, (Vec2{300, kCanvasSize.y - 1400}));
    EXPECT_EQ(rug.Size, (Vec2{400, 200}));
    EXPECT_EQ(rug.CrackerPos, (Vec2{300, kCanvasSize.y - 1400}));
    ASSERT_EQ(load.room.Decorations.size(), 1u);
    EXPECT_EQ(load.room.Decorations[0].EndLevel, 1);
}

TEST_F(RoomFile, MistakesAreNamed) {
    struct Case {
        const char* pointer;  // JSON pointer of the value to replace
        json value;
        const char* expected;
    };
    // Some rows depend on numbers in Good(): a left edge of 900 plus a width of 400 reaches 1300,
    // past 1080; a burst at x 50 lies left of the Rug's edge at 100; and a start of 2 comes after
    // the Bulb's end of 1. The last Lamp row shows that items and decorations share one set of
    // names.
    const Case cases[] = {
        {"/items/0/nmae", "Rug", "'items[0].nmae' is not a known key"},
        {"/items", json::array(), "'items' must be a non-empty list of items"},
        {"/items/1/name", "Rug", "'items[1].name' is already used: Rug"},
        {"/items/0/picture", "../a.svg", "'items[0].picture' must stay inside the room folder"},
        {"/items/0/picture", "missing.svg",
         "'items[0].picture' names a file that does not exist: missing.svg"},
        {"/items/0/rect", json::array({900, 1300, 400, 200}),
         "'items[0].rect' reaches outside the 1080 x 1920 canvas"},
        {"/items/0/rect", json::array({100, 1300, 0, 200}),
         "'items[0].rect' must have a width and height above 0"},
        {"/items/0/crackerPos", json::array({50, 1400}),
         "'items[0].crackerPos' lies outside the item's rectangle"},
        {"/decorations/0/endLevel", 3, "'decorations[0].endLevel' must be a whole number from -1 to 2"},
        {"/decorations/0/startLevel", -1, "'decorations[0].startLevel' must be a whole number from 0 to 2"},
        {"/decorations/0/startLevel", 2, "'decorations[0]' ends before it starts, so it would never show"},
        {"/decorations/0/name", "Lamp", "'decorations[0].name' is already used: Lamp"},
        {"/background", 7, "'background' must be a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        json room = Good();
        // Indexing with a JSON pointer creates an object key that is absent, which is how the
        // "nmae" row adds an unknown key beside the real name.
        room[json::json_pointer(c.pointer)] = c.value;
        const RoomLoad load = Load(room);
        EXPECT_EQ(load.error, (dir.Path() / "room" / "room.json").string() + ": " + c.expected);
        EXPECT_TRUE(load.room.Empty());
    }
}

TEST_F(RoomFile, PicturesMustBeRegularFilesInsideThePack) {
    testing::TempDir outside;
    std::ofstream(outside.Path() / "secret.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    std::filesystem::create_symlink(outside.Path() / "secret.svg", dir.Path() / "room" / "link.svg");
    // Opening a pipe for reading blocks while nobody writes to it, so a loader that opened the
    // picture before checking its type would hang here instead of failing.
    ASSERT_EQ(mkfifo((dir.Path() / "room" / "pipe.svg").c_str(), 0600), 0);
    struct Case {
        const char* picture;
        const char* expected;
    };
    for (const Case& c : {Case{"link.svg", "names link.svg, which leads outside the content pack"},
                          Case{"pipe.svg", "names pipe.svg, which is not a regular file"}}) {
        SCOPED_TRACE(c.picture);
        json room = Good();
        room["items"][0]["picture"] = c.picture;
        EXPECT_EQ(Load(room).error,
                  (dir.Path() / "room" / "room.json").string() + ": 'items[0].picture' " + c.expected);
    }
}

TEST_F(RoomFile, BrokenJsonIsAnErrorNotAnEmptyRoom) {
    // The text stops in the middle of a value, so parsing itself fails before any key can be
    // checked.
    std::ofstream(dir.Path() / "room" / "room.json") << R"({"background": )";
    const RoomLoad load = LoadRoomContent(dir.Path());
    EXPECT_NE(load.error.find("room.json: not valid JSON"), std::string::npos) << load.error;
}

}  // namespace
}  // namespace pn
