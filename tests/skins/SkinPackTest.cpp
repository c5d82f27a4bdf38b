// The pen skins of the content pack: the shipped catalogue, and the refusals of a bad file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "app/ContentCommand.h"
#include "drawing/content/ContentPack.h"
#include "platform/log/Log.h"
#include "skins/content/SkinPack.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

TEST(SkinPack, TheShippedCatalogueHasTwelveOrMoreDistinctSkinsWithEveryPicture) {
    const SkinPackLoad pack = LoadSkinPack(DefaultAssetsDir());
    // Stops here on a failed load, since front() below needs at least one skin.
    ASSERT_TRUE(pack.Ok()) << pack.error;
    EXPECT_GE(pack.skins.size(), 12u);
    // Sets drop duplicates, so a size equal to the number of skins proves that no id, and no
    // stroke colour, occurs twice.
    std::set<int32_t> ids;
    std::set<uint32_t> strokes;
    for (const SkinImageSet& skin : pack.skins) {
        ids.insert(skin.Id);
        // Packs the colour as 0xRRGGBB, so pure red becomes 0xFF0000. Alpha is left out, so two
        // pens that differ only in alpha count as the same colour.
        strokes.insert((static_cast<uint32_t>(skin.StrokeColor.r * 255) << 16) |
                       (static_cast<uint32_t>(skin.StrokeColor.g * 255) << 8) |
                       static_cast<uint32_t>(skin.StrokeColor.b * 255));
        for (const PictureRef& picture : {skin.Applyed, skin.CollectionIcon, skin.GiftPageSprite}) {
            // Must be an ASSERT, as the next line dereferences the picture.
            ASSERT_NE(picture, nullptr) << skin.Name;
            EXPECT_GT(picture->NaturalSize().x, 0) << skin.Name;
        }
    }
    EXPECT_EQ(ids.size(), pack.skins.size());
    EXPECT_EQ(pack.skins.front().Id, 0);
    for (const SkinImageSet& skin : pack.skins)
        EXPECT_FALSE(skin.NameJa.empty()) << skin.Name << " has a Japanese name";
    // Every pen draws a line of its own colour.
    EXPECT_EQ(strokes.size(), pack.skins.size());
}

// Gives every test its own temporary pack folder with one valid picture, pen.svg. The tests then
// vary only skins.json.
class BadSkinFile : public ::testing::Test {
protected:
    QuietLog quiet;
    void SetUp() override {
        fs::create_directories(dir.Path() / "skins");
        // The unnamed stream closes at the end of the statement, so the picture is complete on
        // disk before a load looks for it.
        std::ofstream(dir.Path() / "skins" / "pen.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";
    }
    // Replaces skins.json with the given text and returns the load's error, which is empty on
    // success.
    std::string Load(const std::string& json) const {
        std::ofstream(dir.Path() / "skins" / "skins.json") << json;
        return LoadSkinPack(dir.Path()).error;
    }
    // Writes one catalogue entry as JSON. The id is a string so that a bad one such as -1 goes in
    // as it stands. The extra text is put in after the pictures, so it has to begin with a comma.
    static std::string Skin(const std::string& id, const std::string& extra = "",
                            const std::string& worn = "pen.svg") {
        return R"({"id": )" + id + R"(, "name": "Pen", "stroke": {"color": "#112233", "width": 20}, )" +
               R"("pictures": {"worn": ")" + worn + R"(", "icon": "pen.svg", "gift": "pen.svg"})" + extra +
               "}";
    }
    testing::TempDir dir;
};

TEST_F(BadSkinFile, EachProblemIsOneLineNamingWhatIsWrong) {
    // Two well-formed entries load without an error, so the failures below come from the one thing
    // each case changes.
    EXPECT_EQ(Load(R"({"skins": [)" + Skin("0") + "," + Skin("1") + "]}"), "");
    struct Case {
        std::string json, says;
    };
    // Indexes in the messages count from 0, so a repeated id is reported at skins[1], the second
    // entry. No pen.svg exists above the skins folder either, yet "../pen.svg" must be refused for
    // leaving the folder.
    for (const Case& c : {
             Case{R"({"skins": []})", "'skins' must hold at least one skin"},
             Case{R"({"skins": [)" + Skin("3") + "," + Skin("3") + "]}", "'skins[1].id' repeats id 3"},
             Case{R"({"skins": [)" + Skin("0", ", \"colour\": 1") + "]}",
                  "'skins[0].colour' is not a known key"},
             Case{R"({"skins": [)" + Skin("-1") + "]}", "'skins[0].id' must be a whole number from 0 up"},
             Case{R"({"skins": [)" + Skin("0", ", \"nameJa\": \"\"") + "]}",
                  "'skins[0].nameJa' must be a text"},
             Case{R"({"skins": [)" + Skin("0", "", "gone.svg") + "]}", "which does not exist"},
             Case{R"({"skins": [)" + Skin("0", "", "../pen.svg") + "]}",
                  "must name a file in the skins folder"},
             Case{R"({"skins": [)", "not valid JSON"},
         }) {
        SCOPED_TRACE(c.json);
        const std::string error = Load(c.json);
        EXPECT_NE(error.find("skins.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST_F(BadSkinFile, AMissingFileIsAnError) {
    // The folder "elsewhere" is never created, so there is no skins.json to open.
    EXPECT_NE(LoadSkinPack(dir.Path() / "elsewhere").error.find("cannot be read"), std::string::npos);
}

TEST(SkinPack, ContentCheckRefusesAPackWithoutSkinsOrWithARepeatedId) {
    testing::TempDir dir;
    const fs::path pack = dir.Path() / "pack";
    // Works on a copy, because the test goes on to edit and delete files of the pack.
    fs::copy(fs::path(PN_TEST_DATA_DIR) / "content" / "good", pack, fs::copy_options::recursive);
    const QuietLog quiet;
    // The untouched copy must pass first, or the two failures below would prove nothing.
    EXPECT_EQ(RunContentCommand({"check", pack.string()}), 0);

    std::ifstream in(pack / "skins" / "skins.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is truncated and written again.
    in.close();
    const auto second = text.find("\"id\": 2");
    // Without a match, replace would throw on the npos position.
    ASSERT_NE(second, std::string::npos);
    std::ofstream(pack / "skins" / "skins.json", std::ios::trunc)
        << text.replace(second, std::string("\"id\": 2").size(), "\"id\": 0");
    EXPECT_EQ(RunContentCommand({"check", pack.string()}), 1);

    // A pack with no skins folder at all must fail the check too, so skins are a required part of
    // it.
    fs::remove_all(pack / "skins");
    EXPECT_EQ(RunContentCommand({"check", pack.string()}), 1);
}

}  // namespace
}  // namespace pn
