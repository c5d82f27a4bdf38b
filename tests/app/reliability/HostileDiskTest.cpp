// The real program on a hostile disk: the settings file locked by another process, a full
// file system, a read-only data directory, a value stored with the wrong type. Progress is
// never lost while the program lives and is stored once the disk takes it; `prefs dump` tells.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/reliability/BinaryRun.h"

namespace pn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Plays level one through to the Next tap. Started with 100 coins stored, it should leave 110
// coins and ClearedLevel 1.
const std::string kSolveLevelOne = "wait 4\nanswer\nwait 1.5\ntap NextButton\nwait 2.5\nstate\nquit\n";

class HostileDisk : public testing::BinaryRunTest {
protected:
    // Parses without exceptions, so output that is no JSON becomes a test failure showing the
    // text. It goes through Run, which overwrites stdout.txt and stderr.txt from the run before.
    nlohmann::json Dump() {
        const auto dump = Run("prefs dump --data-dir " + DataDir().string());
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        auto parsed = nlohmann::json::parse(dump.out, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << dump.out << dump.err;
        return parsed.is_object() ? parsed : nlohmann::json::object();
    }
    // Starts the game on SCRIPT in the background; Finish waits for it.
    FILE* Start(const std::string& script) {
        const auto file = Write("script.txt", script);
        // Standard output comes back through the pipe, while errors go to a file that WaitForError
        // can read as the game runs. This bypasses the shared runner, so the video and audio
        // drivers are set here.
        const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                    std::string(testing::ProgramPath()) + " --headless --script " +
                                    file.string() + " --data-dir " + DataDir().string() + " 2>" +
                                    (dir / "game-err.txt").string();
        return popen(command.c_str(), "r");
    }
    // Reads until the game closes its output, and only then calls pclose: closing first would lose
    // what was still to come. The handle is invalid afterwards.
    testing::BinaryResult Finish(FILE* game) {
        testing::BinaryResult result;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, game)) > 0) result.out.append(buffer, n);
        const int status = pclose(game);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = Read(dir / "game-err.txt");
        return result;
    }
    // Polls for at least 15 s, 3000 times 5 ms, before giving up. Callers only EXPECT the result,
    // so after a failure they still release the lock or the space and wait for the game to end.
    bool WaitForError(const std::string& text) {
        for (int i = 0; i < 3000; ++i) {
            if (Read(dir / "game-err.txt").find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
};

TEST_F(HostileDisk, ALockHeldByAnotherProcessLosesNoProgress) {
    // Creates the settings table too, which the other process inserts into below.
    ASSERT_EQ(Run("prefs set TotalCoin --int 100 --data-dir " + DataDir().string()).exitCode, 0);
    const auto lockSignal = dir / "lock.txt";
    // A pipe opened for writing gives no way to read the answers, so sqlite3 prints to a file that
    // the test polls.
    FILE* lock =
        popen(("sqlite3 " + (DataDir() / "settings.db").string() + " >" + lockSignal.string()).c_str(), "w");
    ASSERT_TRUE(lock);
    std::fputs("BEGIN EXCLUSIVE;\nINSERT INTO settings VALUES ('other', 'int', 1);\nSELECT 'locked';\n",
               lock);
    // Without the flush the statements could stay in this process's buffer. Since sqlite3 runs
    // them in order, "locked" appears only after the lock was requested and the row inserted.
    std::fflush(lock);
    for (int i = 0; i < 500 && Read(lockSignal).find("locked") == std::string::npos; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_NE(Read(lockSignal).find("locked"), std::string::npos);

    const auto start = std::chrono::steady_clock::now();
    FILE* game = Start(kSolveLevelOne);
    ASSERT_TRUE(game);
    EXPECT_TRUE(WaitForError("database is locked"));
    // The lock is released only once the game has reported it, so at least one access is known to
    // have failed. pclose then waits for sqlite3 to exit.
    std::fputs("COMMIT;\n.quit\n", lock);
    pclose(lock);
    const auto run = Finish(game);
    // The old store waited 5 s per write for the lock, a minute for this level.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"coins\":110"), std::string::npos) << run.out;

    const auto stored = Dump();
    EXPECT_EQ(stored["TotalCoin"]["value"], 110) << stored.dump();
    EXPECT_EQ(stored["ClearedLevel"]["value"], 1);
    // The other process's row must survive, so the game may not write its delayed values by
    // replacing the whole file.
    EXPECT_EQ(stored["other"]["value"], 1);
}

// Mounting needs root; elsewhere the store's fault injection covers a full disk.
TEST_F(HostileDisk, AFullFileSystemKeepsProgressPendingUntilSpaceReturns) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    if (mount("tmpfs", DataDir().c_str(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "mounting a tmpfs is not permitted here: " << std::strerror(errno);
    // Runs on every way out of the test, a failed ASSERT included. MNT_DETACH detaches the mount
    // even while files on it are still open.
    struct Unmount {
        fs::path dir;
        ~Unmount() { umount2(dir.c_str(), MNT_DETACH); }
    } unmount{DataDir()};
    // Has to follow the mount, so that the store lies on the small file system.
    ASSERT_EQ(Run("prefs set TotalCoin --int 100 --data-dir " + DataDir().string()).exitCode, 0);
    // Analytics lines already there, then the file system filled to the last byte.
    ASSERT_EQ(RunScript("wait 5\nquit\n").exitCode, 0);
    {
        std::FILE* filler = std::fopen((DataDir() / "filler").c_str(), "wb");
        ASSERT_TRUE(filler);
        const std::string block(4096, 'f');
        // Ends at the first short write, which is how the full file system shows itself.
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
        }
        std::fclose(filler);
    }
    // Room for the WAL index the game makes at start-up and little more: its first commits fill it.
    fs::resize_file(DataDir() / "filler", fs::file_size(DataDir() / "filler") - 40 * 1024);

    // Of the 40 KiB just freed, SQLite's WAL index takes 32 KiB, which leaves about 8 KiB for the
    // first commits.
    FILE* game = Start(kSolveLevelOne);
    ASSERT_TRUE(game);
    EXPECT_TRUE(WaitForError("database or disk is full"));
    // Space returns while the game is still running, and only after a write has failed, so the
    // values can reach the disk only by a later attempt.
    fs::remove(DataDir() / "filler");
    const auto run = Finish(game);
    EXPECT_EQ(run.exitCode, 0) << run.err;

    const auto stored = Dump();
    EXPECT_EQ(stored["TotalCoin"]["value"], 110) << stored.dump() << run.err;
    EXPECT_EQ(stored["ClearedLevel"]["value"], 1);
    for (const auto& entry : fs::recursive_directory_iterator(DataDir())) {
        if (entry.path().extension() != ".jsonl") continue;
        const std::string text = Read(entry.path());
        EXPECT_TRUE(text.empty() || text.back() == '\n') << entry.path() << " ends in a torn line";
        size_t at = 0;
        // Parses each finished line: for "{}\n[]\n" it takes 0 to 2, then 3 to 5. Text after the
        // last newline is not seen by this loop, hence the check above it.
        for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            EXPECT_FALSE(nlohmann::json::parse(text.substr(at, end - at), nullptr, false).is_discarded());
    }
}

TEST_F(HostileDisk, AReadOnlyDataDirectoryPlaysOnFromTheStoredProgress) {
    ASSERT_EQ(Run("prefs set ClearedLevel --int 4 --data-dir " + DataDir().string()).exitCode, 0);
    ASSERT_EQ(Run("prefs set TotalCoin --int 100 --data-dir " + DataDir().string()).exitCode, 0);
    // Unmounts before chmod, because a mode cannot be changed through a read-only mount.
    struct Restore {
        fs::path dir;
        bool mounted = false;
        ~Restore() {
            if (mounted) umount2(dir.c_str(), MNT_DETACH);
            chmod(dir.c_str(), 0755);
        }
    } restore{DataDir()};
    if (geteuid() == 0) {
        // Root writes through permission bits; a read-only bind mount binds it too.
        if (mount(DataDir().c_str(), DataDir().c_str(), nullptr, MS_BIND, nullptr) != 0)
            GTEST_SKIP() << "bind mounts are not permitted here: " << std::strerror(errno);
        // Set before the remount, so that a skip there still removes the bind mount.
        restore.mounted = true;
        // A second call is needed because Linux ignores the read-only flag when a bind mount is
        // first made.
        if (mount(nullptr, DataDir().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            GTEST_SKIP() << "a read-only remount is not permitted here: " << std::strerror(errno);
    } else {
        ASSERT_EQ(chmod(DataDir().c_str(), 0555), 0);
    }

    const auto run = RunScript("wait 4\nstate\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With level 4 cleared, play resumes at level 5.
    EXPECT_NE(run.out.find("\"level\":5"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"coins\":100"), std::string::npos) << run.out;
    // Must come before Dump, whose own run replaces stderr.txt.
    EXPECT_EQ(testing::BinaryRunTest::Read(dir / "stderr.txt").find("cannot be written") != std::string::npos,
              true)
        << run.err;

    const auto stored = Dump();
    EXPECT_EQ(stored["ClearedLevel"]["value"], 4) << stored.dump();
}

TEST_F(HostileDisk, AValueOfTheWrongTypeIsWarnedOnceNamingKeyAndTypes) {
    ASSERT_EQ(Run("prefs set ClearedLevel --string abc --data-dir " + DataDir().string()).exitCode, 0);
    const auto run = RunScript("wait 4\nstate\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string warning =
        "Settings store: \"ClearedLevel\" is stored as string but read as int; using the default";
    const size_t first = run.err.find(warning);
    EXPECT_NE(first, std::string::npos) << run.err;
    // Searches on from just past the first match. If there was none, first + 1 wraps to 0 and the
    // search simply covers the whole text again.
    EXPECT_EQ(run.err.find(warning, first + 1), std::string::npos) << "once per key and run";
}

}  // namespace
}  // namespace pn
