// Hostile content and configuration files on the real program: every JSON failure, a number
// out of range as much as a syntax error, is the file's one error line, never an abort; a
// folder, a loop of links, a FIFO, a device, a huge file or a link out of the pack where a
// file of the pack should be is refused in one line, without blocking or reading it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/reliability/BinaryRun.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// Each test plants its damage in files under dir, runs the real program on them and judges it only
// by its exit code and what it prints. The stage test here edits a copy of the shipped stages; the
// pack tests, in the class derived from this one, replace one file at a time in a smaller pack.
// The source tree's own assets are only read.
class HostileFiles : public testing::BinaryRunTest {
protected:
    // Copies the stages folder and nothing else of the pack. That is enough here because start-up
    // must stop at the broken stage with a single line, before the parts left out could add lines
    // of their own.
    fs::path CopyShippedPack() {
        const fs::path assets = dir / "assets";
        // The recursive copy creates the last folder of its target but not that folder's parent,
        // so assets must exist first.
        fs::create_directories(assets);
        fs::copy(fs::path(PN_SOURCE_DIR) / "assets" / "stages", assets / "stages",
                 fs::copy_options::recursive);
        return assets;
    }
};

TEST_F(HostileFiles, StageIdOutOfDoubleRangeIsOneErrorLineForCheckAndStartUp) {
    const fs::path assets = CopyShippedPack();
    const fs::path stage = assets / "stages" / "002" / "stage.json";
    std::string text = Read(stage);
    const size_t id = text.find("\"id\": 2");
    // Replacing at npos would throw, so a stage file written with other spacing ends the test here
    // with a clear failure.
    ASSERT_NE(id, std::string::npos);
    // The 7 is the length of the text found, quotes and space included. 1e999 is correct JSON
    // grammar but above the largest double, about 1.8e308, so only the conversion of the number
    // can fail.
    text.replace(id, 7, "\"id\": 1e999");
    Write("assets/stages/002/stage.json", text);

    const auto check = Run("content check " + assets.string());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find(stage.string() + ": not valid JSON"), std::string::npos)
        << check.out << check.err;
    EXPECT_NE((check.out + check.err).find("1e999"), std::string::npos);

    const auto game = RunScript("quit\n", "", "PALETTENEST_ASSETS=" + assets.string());
    EXPECT_EQ(game.exitCode, 1);
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // printed before the file's path.
    EXPECT_EQ(game.err.rfind(stage.string() + ": not valid JSON", 0), 0u) << game.err;
    EXPECT_EQ(std::count(game.err.begin(), game.err.end(), '\n'), 1) << game.err;
}

// A small pack (two stages, two pen skins) with the shipped sounds and UI, so each case checks quickly.
class HostilePack : public HostileFiles {
protected:
    // The target must not exist yet: copying without an overwrite option fails on files already
    // there. That is why each loop below deletes the pack at the end of a case.
    fs::path SmallPack() {
        const fs::path assets = dir / "assets";
        fs::copy(fs::path(PN_TEST_DATA_DIR) / "content" / "good", assets, fs::copy_options::recursive);
        fs::copy(fs::path(PN_SOURCE_DIR) / "assets" / "sounds", assets / "sounds",
                 fs::copy_options::recursive);
        fs::copy(fs::path(PN_SOURCE_DIR) / "assets" / "ui", assets / "ui", fs::copy_options::recursive);
        return assets;
    }
    // Clears the name first, because a folder, link or FIFO cannot be made where a file still
    // stands.
    static void Replace(const fs::path& file, const std::function<void(const fs::path&)>& make) {
        fs::remove_all(file);
        make(file);
    }
    // The arguments are swapped for create_symlink, which takes the target first. A relative
    // target is looked up from the link's own folder, so a link to its own file name points at
    // itself.
    static void LinkTo(const fs::path& file, const fs::path& target) { fs::create_symlink(target, file); }

    struct Case {
        const char* name;
        const char* file;  // inside the pack
        std::function<void(const fs::path&)> make;
        // Must follow the file's path directly in the output, so the leading colon, comma or space
        // is part of the match.
        const char* problem;  // what the one line says of the file
        bool stopsTheGame;    // the skin pack is read at start-up; sounds only when played; a UI
                              // text or picture that cannot be read shows as its key or blank
    };
    // An array member cannot take its size from its initialiser, so the bound has to change with
    // the rows: too many do not compile, too few leave an empty case whose make throws when
    // called.
    const Case kCases[11] = {
        {"skins.json as a folder", "skins/skins.json", [](const fs::path& f) { fs::create_directory(f); },
         ": is not a regular file", true},
        {"a loop of links at a pen picture", "skins/ocean_gift.svg",
         [](const fs::path& f) { LinkTo(f, f.filename()); }, ", which is a loop of links", true},
        {"a pen picture linked out of the pack", "skins/ocean_icon.svg",
         [](const fs::path& f) { LinkTo(f, "/etc/passwd"); }, ", which leads outside the content pack", true},
        {"a FIFO named skin.wav", "sounds/skin.wav", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
         " is not a regular file", false},
        {"purchase.wav linked to /dev/urandom", "sounds/purchase.wav",
         [](const fs::path& f) { LinkTo(f, "/dev/urandom"); }, " leads outside the content pack", false},
        {"a 2 GiB sparse sound", "sounds/success.wav",
         [](const fs::path& f) {
             std::ofstream(f).put('R');
             // Growing the file leaves a hole that reads as zeros, so little disk is used where
             // the file system supports it. The wide type matters: 2 shifted by 30 is 2147483648,
             // one more than a 32-bit int holds.
             fs::resize_file(f, uintmax_t{2} << 30);
         },
         " is larger than 4 MiB", false},
        {"a sound linked out of the pack", "sounds/tap.wav",
         [](const fs::path& f) { LinkTo(f, "/etc/passwd"); }, " leads outside the content pack", false},
        {"music that is no sound", "sounds/music.wav",
         [](const fs::path& f) { std::ofstream(f) << "RIFF but nothing after"; },
         " does not decode as a WAV sound", false},
        {"a FIFO named texts.json", "ui/texts.json", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); },
         " is not a regular file", false},
        {"a UI picture linked out of the pack", "ui/gear.svg",
         [](const fs::path& f) { LinkTo(f, "/etc/passwd"); }, " leads outside the content pack", false},
        {"a 2 GiB sparse UI template", "ui/pill.svg",
         [](const fs::path& f) {
             // The stream is a temporary, closed at the end of this statement, so the byte is
             // written before the file is resized. The 2 GiB that follow are 256 times the limit
             // in the message.
             std::ofstream(f).put('<');
             fs::resize_file(f, uintmax_t{2} << 30);
         },
         " is larger than 8 MiB", false},
    };
};

TEST_F(HostilePack, TheContentCheckRefusesEachHostileFileInOneLine) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const fs::path assets = SmallPack();
        const fs::path file = assets / c.file;
        Replace(file, c.make);
        const auto check = Run("content check " + assets.string());
        EXPECT_EQ(check.exitCode, 1) << check.out << check.err;
        EXPECT_NE(check.err.find(file.string() + c.problem), std::string::npos) << check.err;
        EXPECT_NE(check.err.find("content check: "), std::string::npos) << check.err;
        // On common Unix systems /etc/passwd begins with the root entry, so this text would appear
        // if a linked file's content were quoted in an error.
        EXPECT_EQ(check.err.find("root:"), std::string::npos) << "nothing outside the pack is shown";
        // Removes links themselves and never what they point to, so the targets outside the pack
        // stay untouched.
        fs::remove_all(assets);
    }
}

TEST_F(HostilePack, TheGameStopsWithOneLineOnABrokenSkinPackAndPlaysOnOverABrokenSound) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const fs::path assets = SmallPack();
        const fs::path file = assets / c.file;
        Replace(file, c.make);
        // Two frames are run before quitting, so a pack that does not stop start-up must also
        // carry the game through some drawing.
        const auto game = RunScript("frames 2\nquit\n", "", "PALETTENEST_ASSETS=" + assets.string());
        if (c.stopsTheGame) {
            EXPECT_EQ(game.exitCode, 1) << game.err;
            EXPECT_NE(game.err.find(file.string() + c.problem), std::string::npos) << game.err;
            EXPECT_EQ(std::count(game.err.begin(), game.err.end(), '\n'), 1) << game.err;
        } else {
            // Only the exit code counts here; the game may print about the bad file or stay
            // silent.
            EXPECT_EQ(game.exitCode, 0) << game.err;
        }
        fs::remove_all(assets);
    }
}

TEST_F(HostileFiles, ConfigFileWithARepeatedKeyIsRefusedNamingIt) {
    // The two addresses differ, so quietly keeping either one would hide the mistake.
    const auto config = Write("run.json", R"({"remoteConfig": {"url": "file:///a", "url": "file:///b"}})");
    const auto result = RunScript("quit\n", "--config " + config.string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("key \"url\" is repeated"), std::string::npos) << result.err;

    // The number also stands where an address belongs, yet the expected message is about the JSON:
    // the range failure is reported before the value's type matters.
    const auto huge = Write("huge.json", R"({"remoteConfig": {"url": 1e999}})");
    const auto overflow = RunScript("quit\n", "--config " + huge.string());
    EXPECT_EQ(overflow.exitCode, 1);
    EXPECT_NE(overflow.err.find("not valid JSON"), std::string::npos) << overflow.err;
}

}  // namespace
}  // namespace pn
