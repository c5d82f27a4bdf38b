// The real program on a data directory whose settings.db is damaged: the game starts, the file
// is kept beside the fresh store, and prefs then works on the fresh one. `prefs dump` alone
// reports the damage and changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/settings/SqliteSettingsStore.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using testing::ProgramResult;
using testing::RunProgram;

TEST(DamagedSettingsFile, TheGameStartsOnAFreshStoreAndKeepsTheOldFile) {
    const testing::TempDir temp;
    const std::filesystem::path& dir = temp.Path();
    // These bytes lack the header that a non-empty SQLite database starts with, so SQLite cannot
    // open them as one. An empty file would not do, because SQLite takes that for a new database.
    const std::string garbage(3000, '\x7f');
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the program starts.
    std::ofstream(dir / "settings.db", std::ios::binary) << garbage;
    std::ofstream(dir / "run.txt") << "frames 3\nquit\n";

    ProgramResult game = testing::RunScript(dir / "run.txt", dir);
    EXPECT_EQ(game.exitCode, 0);

    // The test relies on just the prefix of the new name, so it counts the matches and demands
    // exactly one, still holding the original 3000 bytes.
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind("settings.db.damaged-", 0) != 0) continue;
        ++movedAside;
        std::ifstream in(entry.path(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    }
    EXPECT_EQ(movedAside, 1);
    auto fresh = SqliteSettingsStore::Open(dir / "settings.db");
    ASSERT_TRUE(fresh.store) << fresh.error;
    EXPECT_EQ(fresh.store->CheckIntegrity(), "ok");
    // Closes this connection before the prefs runs below open the same file.
    fresh.store.reset();

    EXPECT_EQ(RunProgram({"prefs", "set", "RoomLevel", "--int", "2", "--data-dir", dir.string()}).exitCode,
              0);
    ProgramResult dump = RunProgram({"prefs", "dump", "--data-dir", dir.string()});
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(dump.out)["RoomLevel"]["value"], 2);
}

// Every file of DIR with its contents.
std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
    // Keyed by file name, so two unequal maps mean a file was added, removed, renamed or given
    // other bytes; times and permissions are not compared.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST(DamagedSettingsFile, PrefsDumpReportsTheDamageAndLeavesTheDirectoryAlone) {
    const testing::TempDir temp;
    const std::filesystem::path& dir = temp.Path();
    std::ofstream(dir / "settings.db", std::ios::binary) << std::string(3000, '\x7f');
    const auto before = Files(dir);

    ProgramResult dump = RunProgram({"prefs", "dump", "--data-dir", dir.string()});
    // Exit code 1 sets damage apart from the usage errors, which end with 2.
    EXPECT_EQ(dump.exitCode, 1);
    EXPECT_EQ(dump.out, "");
    EXPECT_NE(dump.err.find("prefs: " + (dir / "settings.db").string() + " is damaged"), std::string::npos)
        << dump.err;
    EXPECT_EQ(Files(dir), before);
}

}  // namespace
}  // namespace pn
