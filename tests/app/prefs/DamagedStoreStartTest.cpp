// The real program on a data directory whose settings.db is damaged: the game starts, the file
// is kept beside the fresh store, and prefs then works on the fresh one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/settings/SqliteSettingsStore.h"

namespace pn {
namespace {

struct ProgramRun {
    int exitCode;
    std::string out;
};

ProgramRun RunProgram(const std::string& arguments) {
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + std::string(PN_BINARY) + " " +
                          arguments + " 2>/dev/null";
    ProgramRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(DamagedSettingsFile, TheGameStartsOnAFreshStoreAndKeepsTheOldFile) {
    const auto dir = std::filesystem::temp_directory_path() / ("pn-damaged-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string garbage(3000, '\x7f');
    std::ofstream(dir / "settings.db", std::ios::binary) << garbage;
    std::ofstream(dir / "run.txt") << "frames 3\nquit\n";

    ProgramRun game =
        RunProgram("--headless --script " + (dir / "run.txt").string() + " --data-dir " + dir.string());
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

    EXPECT_EQ(RunProgram("prefs set RoomLevel --int 2 --data-dir " + dir.string()).exitCode, 0);
    ProgramRun dump = RunProgram("prefs dump --data-dir " + dir.string());
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_EQ(nlohmann::json::parse(dump.out)["RoomLevel"]["value"], 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pn
