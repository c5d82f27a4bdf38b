// The settings store on a data disk of 200 KiB (a tmpfs mounted for the test; skipped where
// mounting is not permitted): the journal stays small enough that a disk with room for the
// data keeps taking writes, also once something else has filled it: a commit refused for
// space is retried once the journal has been moved into the database and emptied.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;
using pn::testing::TempDir;

class SmallDisk : public ::testing::Test {
protected:
    TempDir temp;
    fs::path disk = temp.Path() / "disk";
    bool mounted = false;

    void SetUp() override {
        fs::create_directories(disk);
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=200k") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs here: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override {
        if (mounted) umount2(disk.c_str(), MNT_DETACH);
    }

    std::unique_ptr<SqliteSettingsStore> Open() const {
        auto opened = SqliteSettingsStore::Open(disk / "settings.db");
        EXPECT_TRUE(opened.store) << opened.error;
        return std::move(opened.store);
    }

    // One frame of progress: a level, the coins and a 3 KB unlock text that changes each time.
    static void PlayFrame(SqliteSettingsStore& store, int32_t frame) {
        store.SetInt("ClearedLevel", frame);
        store.SetInt("TotalCoin", frame * 10);
        store.SetString("PenSkinUnlockStates", std::string(3000, static_cast<char>('a' + frame % 26)));
        store.CommitFrame();
    }

    // Fills what is left of the disk with a file of its own.
    void FillTheDisk() const {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(512, 'f');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
};

TEST_F(SmallDisk, KeepsTakingWritesWhileTheDataFits) {
    auto store = Open();
    ASSERT_TRUE(store);
    for (int32_t frame = 1; frame <= 500; ++frame) {
        PlayFrame(*store, frame);
        ASSERT_EQ(store->PendingWriteCount(), 0u) << "frame " << frame << " was not stored";
    }
    EXPECT_LE(fs::file_size(disk / "settings.db-wal"), 80u * 1024);
    store.reset();
    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("ClearedLevel"), 500);
    EXPECT_EQ(reopened->CheckIntegrity(), "ok");
}

TEST_F(SmallDisk, WritesGoOnAfterSomethingElseFillsTheDisk) {
    auto store = Open();
    ASSERT_TRUE(store);
    // Long enough for the database to hold every page the values need.
    for (int32_t frame = 1; frame <= 40; ++frame) PlayFrame(*store, frame);
    FillTheDisk();
    for (int32_t frame = 41; frame <= 100; ++frame) {
        PlayFrame(*store, frame);
        ASSERT_EQ(store->PendingWriteCount(), 0u) << "frame " << frame << " was not stored";
    }
    store.reset();
    EXPECT_EQ(Open()->GetInt("ClearedLevel"), 100);
}

}  // namespace
}  // namespace pn
