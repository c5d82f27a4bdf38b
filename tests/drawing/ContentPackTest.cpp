// Reading stage files: a good stage in world units, and one clear line per malformed file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "drawing/content/ContentPack.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// Loads stage files and whole packs from the test data folder and checks what comes back.
// LoadContentPack is used where the folder layout, several stages or files leading elsewhere
// matter, and LoadStageFile where one field of one file is wrong. The failure tests are tables:
// every row breaks one thing and gives the text the error must hold. Errors start with the path at
// fault, then a colon and the reason. Rows that need links, FIFOs or huge files are built in a
// temporary copy of the good pack.
const fs::path DATA = fs::path(PN_TEST_DATA_DIR) / "content";

TEST(ContentPack, GoodStageLoadsInWorldUnits) {
    const ContentPackLoad pack = LoadContentPack(DATA / "good");
    ASSERT_TRUE(pack.Ok()) << pack.error;
    // This must be an ASSERT, because the next line indexes element 0 and would read past the end
    // of an empty catalog.
    ASSERT_EQ(pack.stages.Size(), 1u);
    const ImageSetModel& stage = pack.stages.Models()[0];
    EXPECT_EQ(stage.Id, 1);
    EXPECT_EQ(stage.TelopBefore.Text(true), "線をかこう！");
    EXPECT_EQ(stage.TelopAfter.Text(false), "Done!");
    // Picture names in the stage file are relative to its own folder, and the model holds the
    // joined path.
    EXPECT_EQ(stage.SpriteBefore, DATA / "good/stages/001/before.svg");
    // Picture y 600 (from the top) is world y 1320 (from the bottom).
    ASSERT_EQ(stage.AnswerLine.size(), 2u);
    EXPECT_EQ(stage.AnswerLine[0], (Vec2{540, 1320}));
    ASSERT_TRUE(stage.Nav.has_value());
    EXPECT_EQ(stage.Nav->Pivot, (Vec2{540, 1320}));
    // The area test takes world units too, so a point taken from the picture has to be flipped
    // first: 1920 - 600 = 1320.
    EXPECT_TRUE(stage.IsOverAnswerArea({540, 1320}));
    EXPECT_FALSE(stage.IsOverAnswerArea({700, 1320}));
    EXPECT_FALSE(stage.IsOverAnswerArea({540, 1500}));  // picture y 420: above the area
    // RangeFloat lists Max before Min, so swapped numbers would still compile and give a range
    // that holds nothing.
    EXPECT_EQ(stage.DistanceRange, (RangeFloat{/*Max*/ 1440, /*Min*/ 480}));
    EXPECT_FALSE(stage.GifAnimationBefore.has_value());
    // Compares addresses, not contents: Find hands out a pointer into the catalog's own storage,
    // so it must not outlive the pack.
    EXPECT_EQ(pack.stages.Find(1), &stage);
    EXPECT_EQ(pack.stages.Find(2), nullptr);
}

TEST(ContentPack, MalformedStageFilesTable) {
    // The message is only a fragment of the error, and it names the full key path, so an author
    // can find the value in nested JSON.
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"bad_json.json", "not valid JSON"},
        {"not_object.json", "must be an object"},
        {"missing_caption.json", "'caption.after' is missing"},
        {"unknown_key.json", "'anserLine' is not a known key"},
        {"off_canvas.json", "'answerLine[2]' lies outside the 1080 x 1920 canvas"},
        {"min_above_max.json", "'ranges.width' has min above max"},
        {"missing_picture.json", "'pictures.after' names a file that does not exist: gone.svg"},
        {"escaping_path.json", "'pictures.before' must stay inside the stage folder"},
        {"id_not_whole.json", "'id' must be a whole number"},
        {"two_corners.json", "'correctArea[1]' needs at least 3 points"},
        {"number_as_text.json", "'ranges.distance.max' must be a number"},
        {"empty_caption.json", "'caption.before.ja' must not be empty"},
        {"no_such_file.json", "cannot be read"},
    };
    for (const auto& c : cases) {
        const fs::path file = DATA / "files" / c.file;
        const StageLoad load = LoadStageFile(file);
        EXPECT_FALSE(load.model.has_value()) << c.file;
        // rfind with start position 0 can match only at the very beginning, so a result of 0 means
        // the error is prefixed by the file path.
        EXPECT_EQ(load.error.rfind(file.string() + ": ", 0), 0u) << load.error;
        EXPECT_NE(load.error.find(c.message), std::string::npos) << c.file << " gave: " << load.error;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << "one line: " << load.error;
    }
}

// Each case turns one file of a copy of the good pack into something hostile.
TEST(ContentPack, ContentFilesMustBeRegularFilesInsideThePackAndOfBoundedSize) {
    const struct {
        const char* name;
        const char* file;  // inside stages/001
        // Called when target no longer exists and outside is a readable file beyond the pack
        // folder; it has to put something new at target.
        std::function<void(const fs::path& target, const fs::path& outside)> make;
        std::string message;
    } cases[] = {
        {"link out of the pack", "before.svg",
         [](const fs::path& target, const fs::path& outside) { fs::create_symlink(outside, target); },
         "'pictures.before' names before.svg, which leads outside the content pack"},
        {"fifo picture", "after.svg",
         [](const fs::path& target, const fs::path&) { mkfifo(target.c_str(), 0600); },
         "'pictures.after' names after.svg, which is not a regular file"},
        {"fifo stage file", "stage.json",
         [](const fs::path& target, const fs::path&) { mkfifo(target.c_str(), 0600); },
         "is not a regular file"},
        {"stage file linked out", "stage.json",
         [](const fs::path& target, const fs::path& outside) { fs::create_symlink(outside, target); },
         "leads outside the content pack"},
        {"oversized picture", "before.svg",
         [](const fs::path& target, const fs::path&) {
             // One byte over the limit is the smallest size that must be refused. The stream is a
             // temporary, so it is flushed and closed at the end of the statement, before the pack
             // is loaded.
             std::ofstream(target, std::ios::binary | std::ios::trunc)
                 << std::string(MAX_PICTURE_BYTES + 1, ' ');
         },
         "'pictures.before' names before.svg, which is larger than 8 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row keeps a link or FIFO from one case out of the next; the good
        // pack in the data folder is only read.
        testing::TempDir dir;
        const fs::path pack = dir.Path() / "pack";
        fs::copy(DATA / "good", pack, fs::copy_options::recursive);
        const fs::path outside = dir.Path() / "secret.svg";
        // The outside file is a copy of the very file being replaced, so its content is acceptable
        // and a linked case can fail only for where the link leads. It must be copied before the
        // target is removed.
        fs::copy_file(pack / "stages/001" / c.file, outside);
        const fs::path target = pack / "stages/001" / c.file;
        // Creating a symlink or a FIFO fails when the name is already taken, so the original has
        // to go first.
        fs::remove(target);
        c.make(target, outside);

        // Opening a FIFO for reading normally blocks until a writer appears, so a loader that
        // opened the file before looking at its type could hang here instead of failing an
        // expectation.
        const ContentPackLoad load = LoadContentPack(pack);
        EXPECT_FALSE(load.Ok());
        // The prefix is the stage file even when a picture is at fault; the picture is named later
        // in the message.
        EXPECT_EQ(load.error.rfind((pack / "stages/001/stage.json").string() + ": ", 0), 0u) << load.error;
        EXPECT_NE(load.error.find(c.message), std::string::npos) << load.error;
    }
}

TEST(ContentPack, PackFaultsNameTheFolderOrFile) {
    // These messages are compared whole, not by fragment. The duplicate row also fixes the order:
    // folder 002 is reported as the offender and 001 as the earlier user of id 1.
    const struct {
        const char* pack;
        std::string message;
    } cases[] = {
        {"duplicate_id", (DATA / "duplicate_id/stages/002/stage.json").string() +
                             ": id 1 is already used by " +
                             (DATA / "duplicate_id/stages/001/stage.json").string()},
        {"no_stage_file", (DATA / "no_stage_file/stages/002").string() + ": has no stage.json"},
        {"empty", (DATA / "empty/stages").string() + ": holds no stage"},
        {"no_such_pack", (DATA / "no_such_pack/stages").string() + ": no stage folder"},
    };
    for (const auto& c : cases) {
        const ContentPackLoad pack = LoadContentPack(DATA / c.pack);
        EXPECT_FALSE(pack.Ok()) << c.pack;
        EXPECT_EQ(pack.error, c.message);
        // A failed load gives no partial catalog, even for the duplicate pack, where the stage in
        // folder 001 was read first.
        EXPECT_TRUE(pack.stages.Empty());
    }
}

}  // namespace
}  // namespace pn
