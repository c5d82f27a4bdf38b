// The settings journal's checkpoints run on the store's own thread: a session's commits leave
// the checkpoints to it, the journal stays as short as when the frame ran them, and every
// committed value is in the file when it is opened again.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

TEST(WalCheckpointer, CheckpointsOffTheFrameKeepTheJournalShortAndTheValues) {
    testing::TempDir temp;
    const fs::path file = temp.Path() / "settings.db";
    auto store = SqliteSettingsStore::Open(file).store;
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Checkpointer()) << "the checkpoint thread started";
    uintmax_t longest = 0;
    // Frames with a little idle time between them, and writes back to back.
    for (int frame = 1; frame <= 300; ++frame) {
        store->SetInt("ClearedLevel", frame);
        store->SetString("PenSkinUnlockStates", std::string(3000, static_cast<char>('a' + frame % 26)));
        store->CommitFrame();
        ASSERT_EQ(store->PendingWriteCount(), 0u) << "frame " << frame;
        std::error_code error;
        const uintmax_t journal = fs::file_size(file.string() + "-wal", error);
        if (!error) longest = std::max(longest, journal);
        if (frame <= 150) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(store->Checkpointer()->Checkpoints(), 0);
    // 16 pages and one frame's, each with its frame header, and the journal's own header.
    EXPECT_LE(longest, (WalCheckpointer::kMostPages + 3) * (4096u + 24u) + 32u);
    store.reset();
    auto reopened = SqliteSettingsStore::Open(file).store;
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->GetInt("ClearedLevel"), 300);
    EXPECT_EQ(reopened->GetString("PenSkinUnlockStates"),
              std::string(3000, static_cast<char>('a' + 300 % 26)));
    EXPECT_EQ(reopened->CheckIntegrity(), "ok");
}

}  // namespace
}  // namespace pn
