// The shipped content pack passes its check, and the check catches a stage that would be
// too easy or could not be solved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ContentCommand.h"
#include "drawing/content/ContentPack.h"
#include "drawing/content/StageProof.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(PN_SOURCE_DIR) / "assets";
const fs::path DATA = fs::path(PN_TEST_DATA_DIR) / "content";

TEST(ContentCheck, ShippedPackPasses) {
    EXPECT_EQ(RunContentCommand({"check", ASSETS.string()}), 0);
}

TEST(ContentCheck, ShippedPackCoversTheFirstLevels) {
    const ContentPackLoad pack = LoadContentPack(ASSETS);
    ASSERT_TRUE(pack.Ok()) << pack.error;
    EXPECT_GE(pack.stages.Size(), 20u);
    // The default remote stage list plays ids 1, 2, 3, ... on the first levels.
    for (int32_t id = 1; id <= 25; ++id) EXPECT_TRUE(pack.stages.Has(id)) << id;
}

TEST(ContentCheck, ExitCodes) {
    EXPECT_EQ(RunContentCommand({"check", (DATA / "good").string()}), 0);
    EXPECT_EQ(RunContentCommand({"check", (DATA / "too_wide").string()}), 1);
    EXPECT_EQ(RunContentCommand({"check", (DATA / "duplicate_id").string()}), 1);
    // Latin letters in a Japanese caption are drawn, and so measured, in the wider Latin font.
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunContentCommand({"check", (DATA / "latin_in_ja").string()}), 1);
    const std::string latinInJapanese = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(latinInJapanese.find("after caption (ja) is "), std::string::npos) << latinInJapanese;
    EXPECT_NE(latinInJapanese.find("the caption label holds 900"), std::string::npos) << latinInJapanese;
    EXPECT_EQ(RunContentCommand({}), 2);
    EXPECT_EQ(RunContentCommand({"verify"}), 2);
}

TEST(ContentCheck, RoomPicturesMustFillTheirRectanglesAndDrawSomething) {
    struct Case {
        const char* name;
        const char* svg;  // replaces the rug's picture; empty keeps it
        const char* expected;
    };
    const Case cases[] = {
        {"shipped room", "", ""},
        {"wrong shape",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100"/></svg>)",
         "content check: room: Rug (01_rug.svg) is 100 x 100, not the shape of its rectangle"},
        {"draws nothing", R"(<svg xmlns="http://www.w3.org/2000/svg" width="820" height="240"></svg>)",
         "content check: room: Rug (01_rug.svg) draws nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir pack;
        fs::copy(DATA / "good", pack.Path(), fs::copy_options::recursive);
        fs::copy(ASSETS / "room", pack.Path() / "room", fs::copy_options::recursive);
        if (*c.svg) std::ofstream(pack.Path() / "room" / "items" / "01_rug.svg", std::ios::trunc) << c.svg;
        ::testing::internal::CaptureStderr();
        const int code = RunContentCommand({"check", pack.Path().string()});
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, *c.expected ? 1 : 0) << err;
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    }
}

TEST(ContentCheck, ProofNamesWhatIsWrong) {
    const ContentPackLoad pack = LoadContentPack(DATA / "good");
    ASSERT_TRUE(pack.Ok()) << pack.error;
    ImageSetModel stage = pack.stages.Models()[0];
    EXPECT_TRUE(ProveStage(stage).empty());

    ImageSetModel tooLoose = stage;
    tooLoose.DistanceRange.Min = 0;
    tooLoose.HeightRange.Min = 0;
    const auto loose = ProveStage(tooLoose);
    ASSERT_FALSE(loose.empty());
    EXPECT_EQ(loose[0], "a tap at the start of the answer line succeeds, but must fail");

    ImageSetModel tooTight = stage;
    tooTight.WidthRange.Max = 10;  // a slightly wobbly line is wider than that
    const auto tight = ProveStage(tooTight);
    ASSERT_FALSE(tight.empty());
    EXPECT_EQ(
        tight[0],
        "the answer line drawn with a wobble fails (RectWidth 24.0 outside 0.0..10.0), but must succeed");
}

TEST(ContentCheck, StrokeAlongSpacesDragsByLength) {
    const SyntheticStroke stroke = StrokeAlong({{0, 0}, {100, 0}, {100, 200}}, 3);
    EXPECT_EQ(stroke.press, (Vec2{0, 0}));
    ASSERT_EQ(stroke.drags.size(), 3u);
    EXPECT_EQ(stroke.drags[0], (Vec2{100, 0}));
    EXPECT_EQ(stroke.drags[1], (Vec2{100, 100}));
    EXPECT_EQ(stroke.drags[2], (Vec2{100, 200}));
    EXPECT_EQ(stroke.release, (Vec2{100, 200}));
}

}  // namespace
}  // namespace pn
