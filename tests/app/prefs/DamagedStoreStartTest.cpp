// The real program on a data directory whose settings.db is damaged: the game starts, the file
// is kept beside the fresh store, and prefs then works on the fresh one.
#include <gtest/gtest.h>

#include <fstream>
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
    const std::string garbage(3000, '\x7f');
    std::ofstream(dir / "settings.db", std::ios::binary) << garbage;
    std::ofstream(dir / "run.txt") << "frames 3\nquit\n";

    ProgramResult game = testing::RunScript(dir / "run.txt", dir);
    EXPECT_EQ(game.exitCode, 0);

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
    fresh.store.reset();

    EXPECT_EQ(RunProgram({"prefs", "set", "RoomLevel", "--int", "2", "--data-dir", dir.string()}).exitCode,
              0);
    ProgramResult dump = RunProgram({"prefs", "dump", "--data-dir", dir.string()});
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(dump.out)["RoomLevel"]["value"], 2);
}

}  // namespace
}  // namespace pn
