// The stage list's thumbnails: the square middle cut from a finished picture's root element,
// and a bounded keep that reads a file only when a card first needs it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/scenes/stage/StageThumbnails.h"
#include "platform/log/Log.h"
#include "platform/render/PictureRaster.h"
#include "support/TempDir.h"

namespace pn {
namespace {

TEST(SquareMiddleOfSvg, CutsTheRootToTheSquareInTheMiddleOfItsDrawing) {
    const struct {
        const char* svg;
        const char* root;  // the root element expected; empty: nothing to cut
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920"><g/></svg>)",
         R"(<svg width="1080" height="1080" viewBox="0 420 1080 1080" xmlns="http://www.w3.org/2000/svg">)"},
        // No viewBox: the drawing's units are its pixels. A wide picture keeps its middle columns.
        {R"(<svg width="400" height="200"><g/></svg>)",
         R"(<svg width="200" height="200" viewBox="100 0 200 200">)"},
        // A viewBox of other units and an origin of its own.
        {R"(<svg width='100px' height='200px' viewBox='10,20 50 100'><g/></svg>)",
         R"(<svg width="100" height="100" viewBox="10 45 50 50">)"},
        {R"(<svg width="50%" height="200"><g/></svg>)", ""},
        {R"(<svg width="100" height="200" viewBox="0 0 0 100"><g/></svg>)", ""},
        {R"(<svg width="100" height="200" viewBox="0 0 100"><g/></svg>)", ""},
        {"not an svg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::optional<std::string> cut = SquareMiddleOfSvg(c.svg);
        if (!*c.root) {
            EXPECT_FALSE(cut) << *cut;
            continue;
        }
        ASSERT_TRUE(cut);
        EXPECT_EQ(cut->substr(0, cut->find('>') + 1), c.root);
        EXPECT_EQ(cut->substr(cut->find('>') + 1), "<g/></svg>");
    }
}

class StageThumbnailsTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    StageCatalog none;

    // A picture 100 x 200: red above and blue below its green middle square.
    std::filesystem::path Write(const std::string& name) const {
        const std::filesystem::path file = dir.Path() / name;
        std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200">)"
                            << R"(<rect width="100" height="50" fill="#FF0000"/>)"
                            << R"(<rect y="50" width="100" height="100" fill="#00FF00"/>)"
                            << R"(<rect y="150" width="100" height="50" fill="#0000FF"/></svg>)";
        return file;
    }
};

TEST_F(StageThumbnailsTest, AThumbnailIsTheMiddleSquareAndIsReadOnceWhileKept) {
    StageThumbnails thumbnails(none, {dir.Path(), 1 << 20}, 3);
    const std::filesystem::path file = Write("after.svg");
    const PictureRef thumbnail = thumbnails.ForFile(file);
    ASSERT_TRUE(thumbnail);
    std::string why;
    const std::optional<RgbaImage> pixels = RasterisePicture(*thumbnail, 40, 40, why);
    ASSERT_TRUE(pixels) << why;
    // Only the green middle shows, corner to corner.
    for (const auto& [x, y] : {std::pair{1, 1}, {38, 1}, {1, 38}, {38, 38}, {20, 20}})
        EXPECT_EQ(pixels->PixelAt(x, y), 0x00FF00FFu) << x << "," << y;
    EXPECT_EQ(thumbnails.ForFile(file), thumbnail);
    EXPECT_EQ(thumbnails.FilesRead(), 1u);
}

TEST_F(StageThumbnailsTest, OnlyTheMostRecentlyAskedForAreKept) {
    StageThumbnails thumbnails(none, {dir.Path(), 1 << 20}, 3);
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 5; ++i) files.push_back(Write("after" + std::to_string(i) + ".svg"));
    for (const auto& file : files) thumbnails.ForFile(file);
    EXPECT_EQ(thumbnails.KeptCount(), 3u);
    thumbnails.ForFile(files[2]);  // kept: asked for again, not read
    EXPECT_EQ(thumbnails.FilesRead(), 5u);
    thumbnails.ForFile(files[0]);  // gone: read again, and the least recent of the rest leaves
    EXPECT_EQ(thumbnails.FilesRead(), 6u);
    thumbnails.ForFile(files[2]);
    EXPECT_EQ(thumbnails.FilesRead(), 6u);
    thumbnails.ForFile(files[3]);
    EXPECT_EQ(thumbnails.FilesRead(), 7u);
    EXPECT_EQ(thumbnails.KeptCount(), 3u);
}

TEST_F(StageThumbnailsTest, AMissingOrOutsidePictureGivesNoThumbnailAndAnErrorLine) {
    LogCapture log;
    QuietLog quiet;
    StageThumbnails thumbnails(none, {dir.Path() / "pack", 1 << 20}, 3);
    std::filesystem::create_directories(dir.Path() / "pack");
    EXPECT_FALSE(thumbnails.ForFile(dir.Path() / "pack" / "missing.svg"));
    EXPECT_FALSE(thumbnails.ForFile(Write("outside.svg")));
    size_t errors = 0;
    for (const std::string& line : log.Texts()) errors += line.rfind("picture cannot be read: ", 0) == 0;
    EXPECT_EQ(errors, 2u);
    // A list index whose stage the catalog lacks has none either.
    EXPECT_FALSE(thumbnails.ForListIndex(7));
}

}  // namespace
}  // namespace pn
