// The SQLite settings store and the in-memory one behave alike; the SQLite one keeps values
// across reopening and recovers from a damaged file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "platform/log/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using pn::testing::TempDir;

// The expectation is non-fatal, so a failed open prints the store's error and still returns null;
// a caller has to check before using the result. The explicit move is needed because store is a
// member of the local result, which a plain return would try to copy.
std::unique_ptr<SqliteSettingsStore> OpenSqlite(const std::filesystem::path& dir) {
    auto opened = SqliteSettingsStore::Open(dir / kSettingsFileName);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

// Each TEST_P body runs once per parameter, true for SQLite and false for memory, and reaches the
// store only through ISettingsStore. A behaviour added to one store has to hold for the other to
// pass here.
class EveryStore : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            _store = OpenSqlite(_dir.Path());
        } else {
            _store = std::make_unique<MemorySettingsStore>();
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so Store() does not
        // dereference a null pointer there.
        ASSERT_TRUE(_store);
    }
    ISettingsStore& Store() { return *_store; }

    // Declared before _store: members are destroyed in reverse order, so the store closes its file
    // before the directory object goes.
    TempDir _dir;
    std::unique_ptr<ISettingsStore> _store;
};

TEST_P(EveryStore, MissingKeysReadTheCallersDefault) {
    EXPECT_EQ(Store().GetInt("ClearedLevel", 7), 7);
    EXPECT_EQ(Store().GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Store().GetString("END_TIME", "NULL"), "NULL");
    // Asked after the reads on purpose: reading a missing key with a default must not create it.
    EXPECT_FALSE(Store().HasKey("ClearedLevel"));
    EXPECT_TRUE(Store().Entries().empty());
}

TEST_P(EveryStore, ValuesReadBackWithTheirType) {
    ASSERT_TRUE(Store().SetInt("i", INT32_MIN));
    // 0.1 has no exact binary form, and the read below compares with plain equality, so a store
    // that rounded the value on its way through would fail.
    ASSERT_TRUE(Store().SetFloat("f", 0.1f));
    // Without a length the string would end at the inner null and hold just "a". The 29 covers the
    // 28 characters written plus the literal's own closing null, so there is a null inside and one
    // at the end. The quote and the SQL after it would do harm if the value were pasted into a
    // statement.
    ASSERT_TRUE(Store().SetString("s", std::string("a\0b'; DROP TABLE settings;--", 29)));
    EXPECT_EQ(Store().GetInt("i", 1), INT32_MIN);
    EXPECT_EQ(Store().GetFloat("f", 1), 0.1f);
    EXPECT_EQ(Store().GetString("s"), std::string("a\0b'; DROP TABLE settings;--", 29));
    // An empty string is a stored value, not a missing one: the key exists and the read gives ""
    // instead of the default.
    ASSERT_TRUE(Store().SetString("s", ""));
    EXPECT_TRUE(Store().HasKey("s"));
    EXPECT_EQ(Store().GetString("s", "default"), "");
}

TEST_P(EveryStore, WrongTypeReadsGiveTheDefault) {
    Store().SetInt("i", 5);
    Store().SetFloat("f", 2.5f);
    Store().SetString("s", "12");
    // Nothing is converted, even where it could be done exactly: 5 is not read as 5.0f, and "12"
    // is not parsed to 12. Each default differs from what a conversion would give, so the two
    // cannot be confused.
    EXPECT_EQ(Store().GetFloat("i", -1), -1);
    EXPECT_EQ(Store().GetString("i", "d"), "d");
    EXPECT_EQ(Store().GetInt("f", -1), -1);
    EXPECT_EQ(Store().GetInt("s", -1), -1);
    // Writing another type replaces the value and its type.
    Store().SetString("i", "now text");
    EXPECT_EQ(Store().GetInt("i", -1), -1);
    EXPECT_EQ(Store().GetString("i"), "now text");
}

TEST_P(EveryStore, KeysAreCaseSensitiveAndExact) {
    Store().SetInt("firstOpen", 1);
    EXPECT_FALSE(Store().HasKey("FirstOpen"));
    EXPECT_FALSE(Store().HasKey("firstOpen "));
    // The percent sign would match "firstOpen" if the key were looked up as a LIKE pattern.
    EXPECT_FALSE(Store().HasKey("firstOpe%"));
    // The second spelling must add its own value, not overwrite the first; hence both are read
    // back below.
    Store().SetInt("FirstOpen", 2);
    EXPECT_EQ(Store().GetInt("firstOpen"), 1);
    EXPECT_EQ(Store().GetInt("FirstOpen"), 2);
}

TEST_P(EveryStore, EntriesListEveryValueByKeyAndDeleteRemoves) {
    // Written in the order b, a, c, so the expected a, b, c can only come from sorting by key.
    Store().SetString("b", "x");
    Store().SetInt("a", 1);
    Store().SetFloat("c", 1.5f);
    std::vector<SettingEntry> expected = {{"a", 1}, {"b", std::string("x")}, {"c", 1.5f}};
    EXPECT_EQ(Store().Entries(), expected);
    EXPECT_TRUE(Store().DeleteKey("b"));
    EXPECT_FALSE(Store().HasKey("b"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(Store().DeleteKey("never there"));
}

// Bool() supplies both parameters. The lambda turns them into name endings, so a failure reads
// ".../Sqlite" or ".../Memory" instead of a bare number.
INSTANTIATE_TEST_SUITE_P(SqliteAndMemory, EveryStore, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "Sqlite" : "Memory";
                         });

TEST(SqliteSettingsStore, ValuesSurviveReopening) {
    TempDir dir;
    {
        // The inner scope destroys the store before the file is opened again. CommitFrame is not
        // called, so the three values have to reach the file by the time the store is gone.
        auto store = OpenSettingsStore(dir.Path());
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("TotalCoin", 130);
        store->SetFloat("f", -0.0625f);
        store->SetString("END_TIME", "638412345678901234");
    }
    auto store = OpenSettingsStore(dir.Path());
    EXPECT_EQ(store->GetInt("TotalCoin"), 130);
    EXPECT_EQ(store->GetFloat("f"), -0.0625f);
    EXPECT_EQ(store->GetString("END_TIME"), "638412345678901234");
}

TEST(SqliteSettingsStore, TwoConnectionsOnOneFileSeeEachOthersWrites) {
    TempDir dir;
    auto first = OpenSqlite(dir.Path());
    auto second = OpenSqlite(dir.Path());
    for (int i = 0; i < 50; ++i) {
        // Both stores have a new value before either calls CommitFrame. SQLite lets one connection
        // write at a time, so neither store may keep the other out between setting and committing.
        ASSERT_TRUE(first->SetInt("a" + std::to_string(i), i));
        ASSERT_TRUE(second->SetInt("b" + std::to_string(i), -i));
        first->CommitFrame();
        second->CommitFrame();
    }
    // Each store reads a key that only the other one set, so the value must have come through the
    // shared file.
    EXPECT_EQ(first->GetInt("b49"), -49);
    EXPECT_EQ(second->GetInt("a49"), 49);
    EXPECT_EQ(first->CheckIntegrity(), "ok");
}

// The store skips the table's type check on its own writes; the integrity check must not.
TEST(SqliteSettingsStore, TheIntegrityCheckStillRefusesATypeAnotherWriterLeft) {
    TempDir dir;
    auto store = OpenSqlite(dir.Path());
    store->SetInt("TotalCoin", 5);
    store->CommitFrame();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.Path() / kSettingsFileName).c_str(), &other), SQLITE_OK);
    // With its checks on, this plain connection is refused: 'bool' is not a type the table
    // accepts.
    EXPECT_EQ(
        sqlite3_exec(other, "INSERT INTO settings VALUES ('odd', 'bool', 1)", nullptr, nullptr, nullptr),
        SQLITE_CONSTRAINT)
        << "the table keeps its check for other writers";
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA ignore_check_constraints = ON;"
                           " INSERT INTO settings VALUES ('odd', 'bool', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_NE(store->CheckIntegrity().find("CHECK constraint failed"), std::string::npos);
    // The check is skipped again for the store's own writes, which go on.
    store->SetInt("TotalCoin", 6);
    store->CommitFrame();
    EXPECT_EQ(store->PendingWriteCount(), 0u);
}

// The prefix search from position 0 is a starts-with test. Names with "-wal" are left out so that
// a damaged database moved together with its journal counts once.
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> moved;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("settings.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos) {
            moved.push_back(entry.path());
        }
    }
    return moved;
}

// The empty braces make the end-of-stream iterator. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SqliteSettingsStore, AFileThatIsNoDatabaseIsMovedAsideAndAFreshStoreStarts) {
    TempDir dir;
    const std::string garbage(5000, 'x');
    // The temporary stream closes at the end of this statement, so all 5000 bytes are in the file
    // before the store opens it.
    std::ofstream(dir.Path() / kSettingsFileName, std::ios::binary) << garbage;
    LogCapture log;
    auto store = OpenSettingsStore(dir.Path());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("TotalCoin"));
    EXPECT_TRUE(store->SetInt("TotalCoin", 10));

    auto moved = MovedAside(dir.Path());
    // Fatal, because moved[0] is used next. The comparison after it shows that the damaged file is
    // kept byte for byte, not deleted.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadFile(moved[0]), garbage);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find(moved[0].string()), std::string::npos) << log.Lines()[0].text;
}

TEST(SqliteSettingsStore, ADatabaseFailingItsIntegrityCheckIsMovedAside) {
    TempDir dir;
    {
        auto store = OpenSqlite(dir.Path());
        // 100 values of 800 bytes make 80,000 bytes, about 20 pages of 4096, so the page
        // overwritten below exists and is in use.
        for (int i = 0; i < 100; ++i) store->SetString("key" + std::to_string(i), std::string(800, 'v'));
    }
    const std::filesystem::path file = dir.Path() / kSettingsFileName;
    // A journal left behind could supply intact copies of pages and hide the damage done next.
    ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));  // checkpointed on close
    {
        // Overwrite the middle of a table page: the file still opens, but its b-tree is broken.
        std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
        // Opening for both in and out keeps the rest of the file. The write starts at 12288 + 200
        // = 12488 and ends at 13988, before the next page at 16384, so one page is hit and the
        // first, with the database header, stays whole.
        out.seekp(4096 * 3 + 200);
        const std::string junk(1500, '\x5A');
        out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    LogCapture log;
    auto store = OpenSettingsStore(dir.Path());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_EQ(MovedAside(dir.Path()).size(), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SqliteSettingsStore, AnUnusableDataDirectoryFallsBackToMemoryWithAnError) {
    TempDir dir;
    std::ofstream(dir.Path() / "file") << "not a folder";
    LogCapture log;
    // "file" is a regular file, so no directory can be created beneath it.
    auto store = OpenSettingsStore(dir.Path() / "file" / "data");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(store->SetInt("k", 1));
    EXPECT_EQ(store->GetInt("k"), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

TEST(SettingsStoreFacade, ServesMemoryUntilAStoreIsInstalled) {
    // The installed store is shared by the whole process, so the test first clears whatever may be
    // there.
    SettingsStore::Uninstall();
    EXPECT_FALSE(SettingsStore::Get().IsPersistent());
    TempDir dir;
    SettingsStore::Install(OpenSettingsStore(dir.Path()));
    EXPECT_TRUE(SettingsStore::Get().IsPersistent());
    SettingsStore::Get().SetInt("k", 3);
    // Uninstall hands the store back still working: it holds k, while the facade is back to a
    // memory store that never received it.
    auto removed = SettingsStore::Uninstall();
    EXPECT_EQ(removed->GetInt("k"), 3);
    EXPECT_FALSE(SettingsStore::Get().HasKey("k"));
}

}  // namespace
}  // namespace pn
