// Durability against a killed process: a forked child writes in a loop and reports each frame
// of writes once its boundary has committed it; the parent kills it with SIGKILL at varying moments and
// checks that every reported write is there and the file passes its integrity check. Also two processes
// writing one store at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using pn::testing::TempDir;

// Runs in the child: never returns. Each report is the index of a finished write.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    auto opened = SqliteSettingsStore::Open(file);
    if (!opened.store) _exit(3);
    for (int32_t i = 0;; ++i) {
        bool written = opened.store->SetInt("k" + std::to_string(i), i) &&
                       opened.store->SetInt("counter", i) &&
                       opened.store->SetString("text", std::string(static_cast<size_t>(i % 300), 't'));
        if (!written) _exit(4);
        opened.store->CommitFrame();
        if (write(reportFd, &i, sizeof i) != sizeof i) _exit(5);
    }
}

struct Child {
    pid_t pid;
    int reports;
};

Child StartWriter(const std::filesystem::path& file) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        WriteUntilKilled(file, fds[1]);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

TEST(SettingsStoreDurability, AKilledWriterLosesNoReportedWrite) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "settings.db";
    int32_t lastReported = -1;
    // Kill points spread over the loop, a few rounds on the same file, each resuming its keys;
    // 0 kills the child at once, while it may still be creating or opening the file.
    const int killAfter[] = {0, 1, 17, 0, 60, 5, 130, 33};
    for (int reportsBeforeKill : killAfter) {
        Child child = StartWriter(file);
        ASSERT_GT(child.pid, 0);
        int32_t reported = -1;
        for (int n = 0; n < reportsBeforeKill; ++n) {
            ASSERT_EQ(read(child.reports, &reported, sizeof reported), static_cast<ssize_t>(sizeof reported))
                << "the writer stopped early";
        }
        kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);
        // Reports still in the pipe were also finished before the kill.
        int32_t late;
        while (read(child.reports, &late, sizeof late) == static_cast<ssize_t>(sizeof late)) reported = late;
        close(child.reports);

        auto opened = SqliteSettingsStore::Open(file);
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_EQ(opened.store->CheckIntegrity(), "ok");
        for (int32_t i = 0; i <= reported; ++i) {
            ASSERT_EQ(opened.store->GetInt("k" + std::to_string(i), -1), i) << "lost write " << i;
        }
        EXPECT_GE(opened.store->GetInt("counter", -1), reported);
        lastReported = reported;
    }
    EXPECT_GT(lastReported, 0);
}

TEST(SettingsStoreDurability, TwoProcessesWritingAtOnceKeepEveryValue) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "settings.db";
    ASSERT_TRUE(SqliteSettingsStore::Open(file).store);  // both start on an existing file
    constexpr int kWrites = 150;
    pid_t pid = fork();
    if (pid == 0) {
        auto opened = SqliteSettingsStore::Open(file);
        for (int i = 0; opened.store && i < kWrites; ++i) {
            if (!opened.store->SetInt("child" + std::to_string(i), i)) _exit(1);
            opened.store->CommitFrame();
        }
        const bool opened_ok = opened.store != nullptr;
        opened.store.reset();  // as the app's shutdown does: writes still pending are flushed
        _exit(opened_ok ? 0 : 2);
    }
    ASSERT_GT(pid, 0);
    auto opened = SqliteSettingsStore::Open(file);
    ASSERT_TRUE(opened.store) << opened.error;
    for (int i = 0; i < kWrites; ++i) {
        ASSERT_TRUE(opened.store->SetInt("parent" + std::to_string(i), i));
        opened.store->CommitFrame();
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(opened.store->CheckIntegrity(), "ok");
    for (int i = 0; i < kWrites; ++i) {
        EXPECT_EQ(opened.store->GetInt("child" + std::to_string(i), -1), i);
        EXPECT_EQ(opened.store->GetInt("parent" + std::to_string(i), -1), i);
    }
}

}  // namespace
}  // namespace pn
