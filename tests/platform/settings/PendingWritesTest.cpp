// The settings store's frame commits, and the store when its file cannot take them: a full
// disk (faked below SQLite's statements), a lock held by another process (the sqlite3
// program), a read-only file. Values are kept in memory at once, written together once the
// file takes them, and the outage is logged once with its recovery. Also the one warning for a
// value stored with another type.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "platform/log/Log.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using namespace std::chrono_literals;
using pn::testing::TempDir;

// A failed open is recorded with its error, but EXPECT does not end the function, so the caller
// then gets a null pointer. The store is moved out of the open result, so the caller owns it and
// decides when it closes.
std::unique_ptr<SqliteSettingsStore> OpenStore(const std::filesystem::path& file) {
    auto opened = SqliteSettingsStore::Open(file);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

// What another process opening the file now would read.
int32_t StoredInt(const std::filesystem::path& file, const char* key) {
    // The read goes through a second, short-lived store, so changes still pending in the store
    // under test do not show. A missing key reads as -1, which none of the tests store.
    return OpenStore(file)->GetInt(key, -1);
}

// Counts lines, not occurrences, so a test can tell one report of an outage from one report per
// failed commit.
size_t LinesContaining(const LogCapture& log, std::string_view text) {
    const auto lines = log.Texts();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& l) { return l.find(text) != l.npos; }));
}

// Ends frames the way the frame loop does, until nothing is pending or TIMEOUT passes.
bool RetryUntilWritten(SqliteSettingsStore& store, std::chrono::milliseconds timeout = 3s) {
    // The steady clock keeps the timeout right even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (store.PendingWriteCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        // Sleeping before each commit spreads the attempts out: at most about 300 frames in the
        // default 3 s.
        std::this_thread::sleep_for(10ms);
        store.CommitFrame();
    }
    // The count is read again, so a last commit that succeeds just as the deadline passes still
    // counts as written.
    return store.PendingWriteCount() == 0;
}

TEST(FrameCommits, TheWritesOfAFrameReachTheFileTogetherAtItsBoundary) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    auto store = OpenStore(file);
    ASSERT_TRUE(store->SetInt("ClearedLevel", 3));
    ASSERT_TRUE(store->SetString("PenSkinUnlockStates", "three pens"));
    // The key was never stored, yet its deletion is a pending change like the two sets, which
    // gives the count of 3 below.
    ASSERT_TRUE(store->DeleteKey("END_TIME"));
    EXPECT_EQ(store->GetInt("ClearedLevel"), 3) << "the game reads what it wrote";
    EXPECT_EQ(StoredInt(file, "ClearedLevel"), -1) << "nothing of the frame is in the file before its end";
    EXPECT_EQ(store->PendingWriteCount(), 3u);
    store->CommitFrame();
    EXPECT_EQ(store->PendingWriteCount(), 0u);
    EXPECT_EQ(StoredInt(file, "ClearedLevel"), 3);
    EXPECT_EQ(OpenStore(file)->GetString("PenSkinUnlockStates"), "three pens");
    store->CommitFrame();  // a frame that wrote nothing
    EXPECT_EQ(StoredInt(file, "ClearedLevel"), 3);
}

TEST(FrameCommits, AFailingStatementMidFrameStoresNothingOfTheFrame) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    auto store = OpenStore(file);
    // Committing 100 first gives the file a known earlier state, so a rolled-back frame can be
    // told from a first write.
    ASSERT_TRUE(store->SetInt("TotalCoin", 100));
    store->CommitFrame();
    // A trigger that refuses the second write of the frame, after the first has gone in.
    auto execute = [&](const char* sql) {
        // The trigger is installed through a connection of its own, so the store meets the refusal
        // only when it commits. An ASSERT that fails in here returns from the lambda, not from the
        // test.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    // RAISE(ABORT) undoes only the refused statement and leaves the transaction open. TotalCoin
    // therefore returns to 100 only if the whole frame is rolled back.
    execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'RoomLevel'"
        " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    LogCapture log;
    ASSERT_TRUE(store->SetInt("TotalCoin", 0));
    ASSERT_TRUE(store->SetInt("RoomLevel", 1));
    store->CommitFrame();
    // Both changes stay pending, the one that was accepted before the refusal as well, so the
    // retry can write them together.
    EXPECT_EQ(store->PendingWriteCount(), 2u);
    EXPECT_EQ(StoredInt(file, "TotalCoin"), 100) << "the coins are not paid without the item";
    EXPECT_EQ(StoredInt(file, "RoomLevel"), -1);
    EXPECT_EQ(LinesContaining(log, "refused"), 1u);

    execute("DROP TRIGGER refuse");
    ASSERT_TRUE(RetryUntilWritten(*store));
    EXPECT_EQ(StoredInt(file, "TotalCoin"), 0);
    EXPECT_EQ(StoredInt(file, "RoomLevel"), 1);
}

TEST(PendingWrites, AFullDiskKeepsValuesInMemoryAndWritesThemInOrderWhenSpaceReturns) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    auto store = OpenStore(file);
    ASSERT_TRUE(store->SetInt("TotalCoin", 100));
    store->CommitFrame();
    LogCapture log;
    // The fault is an SQLite result code that the store's writes then fail with, until 0 clears
    // it. It is set after the first commit, so the file already holds 100.
    store->InjectWriteFault(SQLITE_FULL);
    for (int32_t coin = 101; coin <= 110; ++coin) ASSERT_TRUE(store->SetInt("TotalCoin", coin));
    ASSERT_TRUE(store->SetInt("ClearedLevel", 1));
    ASSERT_TRUE(store->DeleteKey("END_TIME"));

    EXPECT_EQ(store->GetInt("TotalCoin"), 110) << "the game reads what it wrote";
    // Only TotalCoin and ClearedLevel are entries. The deleted END_TIME has no value to list but
    // still waits as a change, hence 2 here and 3 below.
    EXPECT_EQ(store->Entries().size(), 2u);
    EXPECT_EQ(store->PendingWriteCount(), 3u) << "repeated writes of one key coalesce";
    store->CommitFrame();
    EXPECT_EQ(StoredInt(file, "TotalCoin"), 100);
    // A second failing commit, so that the single error line checked next shows the outage is not
    // logged again for each frame.
    store->CommitFrame();
    EXPECT_EQ(LinesContaining(log, "cannot write \"TotalCoin\""), 1u) << "one error for the outage";
    EXPECT_EQ(LinesContaining(log, "database or disk is full"), 1u);

    store->InjectWriteFault(0);  // space is freed
    ASSERT_TRUE(RetryUntilWritten(*store));
    EXPECT_EQ(StoredInt(file, "TotalCoin"), 110);
    EXPECT_EQ(StoredInt(file, "ClearedLevel"), 1);
    // The 3 counts changed keys: ten writes of TotalCoin became one, plus ClearedLevel and the
    // deletion, out of twelve calls.
    EXPECT_EQ(LinesContaining(log, "takes writes again; wrote 3 pending change(s)"), 1u);
}

// Holds an exclusive transaction on FILE in the sqlite3 program until Release.
class SecondProcessLock {
public:
    explicit SecondProcessLock(const std::filesystem::path& file, const std::filesystem::path& signal)
        : _signal(signal) {
        // A pipe opened with "w" only feeds the program's input, so its output goes to a file that
        // Locked can poll.
        const std::string command = "sqlite3 " + file.string() + " >" + signal.string() + " 2>&1";
        _pipe = popen(command.c_str(), "w");
        if (!_pipe) return;
        // The inserted row stays uncommitted until Release sends COMMIT. The test later looks for
        // it beside the store's own values.
        std::fputs("BEGIN EXCLUSIVE;\nINSERT INTO settings VALUES ('other', 'int', 1);\nSELECT 'locked';\n",
                   _pipe);
        // Without the flush the statements could sit in this process's buffer while the loop below
        // waits for their answer.
        std::fflush(_pipe);
        // Waits at most about 5 s (500 polls of 10 ms). The constructor reports no failure itself,
        // so the test must check Locked afterwards.
        for (int i = 0; i < 500 && !Locked(); ++i) std::this_thread::sleep_for(10ms);
    }
    // Covers a test that ends early on a failed ASSERT. After an explicit Release the pipe is null
    // and this does nothing.
    ~SecondProcessLock() { Release(); }
    bool Locked() const {
        // Opened afresh on each call to see what the program has written since. A file that does
        // not exist yet reads as empty text, so the answer is false.
        std::ifstream in(_signal);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        return text.find("locked") != std::string::npos;
    }
    void Release() {
        if (!_pipe) return;
        std::fputs("COMMIT;\n.quit\n", _pipe);
        // pclose waits for the program to exit, so its lock is gone by the time Release returns.
        pclose(_pipe);
        _pipe = nullptr;
    }

private:
    std::filesystem::path _signal;
    FILE* _pipe = nullptr;
};

TEST(PendingWrites, ALockHeldByAnotherProcessNeitherStallsWritesNorLosesThem) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    auto store = OpenStore(file);
    // Declared after the store and so destroyed before it: if the test ends early, the lock is
    // released before the store shuts down.
    SecondProcessLock lock(file, dir.Path() / "lock.txt");
    ASSERT_TRUE(lock.Locked()) << "the sqlite3 program could not take the lock";

    auto slowest = 0ms;
    for (int32_t coin = 1; coin <= 10; ++coin) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(store->SetInt("TotalCoin", coin));
        ASSERT_TRUE(store->SetInt("ClearedLevel", coin));
        store->CommitFrame();
        // Keeps the slowest frame, each being two sets and a commit, since an average could hide a
        // single long wait.
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - start));
    }
    // Today's bound is a few milliseconds; the old store waited 5 s for the lock per write.
    EXPECT_LT(slowest, 500ms);
    // Shows that the lock really held the writes back; without this the time bound would prove
    // nothing.
    EXPECT_GT(store->PendingWriteCount(), 0u);
    EXPECT_EQ(store->GetInt("TotalCoin"), 10);

    lock.Release();
    ASSERT_TRUE(RetryUntilWritten(*store));
    EXPECT_EQ(StoredInt(file, "TotalCoin"), 10);
    EXPECT_EQ(StoredInt(file, "ClearedLevel"), 10);
    EXPECT_EQ(StoredInt(file, "other"), 1);
}

TEST(PendingWrites, ShutdownFlushesWhatIsPendingAndNamesWhatItCouldNotWrite) {
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    {
        auto store = OpenStore(file);
        store->InjectWriteFault(SQLITE_BUSY);
        ASSERT_TRUE(store->SetInt("RoomLevel", 3));
        store->CommitFrame();
        // No commit follows the clearing of the fault, so only the store's destructor can write
        // the value.
        store->InjectWriteFault(0);
    }  // the lock is gone by shutdown: written
    EXPECT_EQ(StoredInt(file, "RoomLevel"), 3);

    // Lives outside the block because the message is logged while the store is being destroyed.
    LogCapture log;
    {
        auto store = OpenStore(file);
        store->InjectWriteFault(SQLITE_FULL);
        ASSERT_TRUE(store->SetInt("RoomLevel", 4));
        store->CommitFrame();
    }
    EXPECT_EQ(
        LinesContaining(log, "1 change(s) could not be written to " + file.string() +
                                 " before shutdown and are lost: \"RoomLevel\" (database or disk is full)"),
        1u)
        << ::testing::PrintToString(log.Texts());
    // The 3 from the first block is still there: the lost change did not damage the value it was
    // to replace.
    EXPECT_EQ(StoredInt(file, "RoomLevel"), 3);
}

TEST(PendingWrites, AReadOnlyFileServesItsValuesAndKeepsChangesInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes through file permissions; the program test uses a mount";
    TempDir dir;
    const auto data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    OpenStore(data / "settings.db")->SetInt("ClearedLevel", 7);  // committed as the store closes
    // Takes write permission from the directory, not the file. SQLite creates its journal files
    // beside the database, so this is enough to prevent writing.
    chmod(data.c_str(), 0555);
    LogCapture log;
    {
        auto store = OpenStore(data / "settings.db");
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->IsReadOnly());
        EXPECT_EQ(store->GetInt("ClearedLevel"), 7);
        EXPECT_TRUE(store->SetInt("ClearedLevel", 8));
        store->CommitFrame();
        EXPECT_EQ(store->GetInt("ClearedLevel"), 8);
    }
    // Write permission must return before the file is reopened below and before the temporary
    // directory can be emptied.
    chmod(data.c_str(), 0755);
    EXPECT_EQ(LinesContaining(log, "cannot be written"), 1u);
    EXPECT_EQ(StoredInt(data / "settings.db", "ClearedLevel"), 7);
}

TEST(StoredTypes, AValueOfAnotherTypeIsWarnedOncePerKeyNamingBothTypes) {
    TempDir dir;
    auto store = OpenStore(dir.Path() / "settings.db");
    store->SetString("ClearedLevel", "abc");
    store->SetFloat("TotalCoin", 1.5f);
    // Starts after the sets, so the exact comparison below covers only what the reads log.
    LogCapture log;
    EXPECT_EQ(store->GetInt("ClearedLevel", 0), 0);
    EXPECT_EQ(store->GetInt("ClearedLevel", 0), 0);
    EXPECT_EQ(store->GetInt("TotalCoin", 0), 0);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "Settings store: \"ClearedLevel\" is stored as string but read as int; using the default",
                  "Settings store: \"TotalCoin\" is stored as float but read as int; using the default"}));
}

// Rows written by hand or by another program that their type cannot hold read as a value of
// another type does: one warning, and the caller's default.
TEST(StoredTypes, ANumberItsTypeCannotHoldIsWarnedAndReadsTheDefault) {
    // The literal goes into the SQL unquoted, so '12' with its own quotes is text while 3 is a
    // number.
    struct Row {
        const char* type;
        const char* literal;  // as SQL
        bool readable;
    };
    // The int rows sit on both sides of the 32-bit limits: 2147483647 is readable and 2147483648
    // is not. For float, 3.4e38 lies just under the largest finite value (about 3.403e38), while
    // 1e39 in size is past it.
    const Row rows[] = {
        {"int", "9223372036854775807", false},
        {"int", "9.3e18", false},
        {"int", "-2147483649", false},
        {"int", "2147483648", false},
        {"int", "'12'", false},
        {"int", "2147483647", true},
        {"int", "-2147483648", true},
        {"float", "1e300", false},
        {"float", "-1e39", false},
        {"float", "'x'", false},
        {"float", "3", true},
        {"float", "3.4e38", true},
    };
    TempDir dir;
    const auto file = dir.Path() / "settings.db";
    // Opened and closed at once, only to create the settings table that the inserts need.
    OpenStore(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    for (const Row& row : rows) {
        const std::string sql = std::string("INSERT OR REPLACE INTO settings VALUES ('k', '") + row.type +
                                "', " + row.literal + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        SCOPED_TRACE(sql);
        // Each row replaces the same key, so a new store is opened to read it afresh and to start
        // with no warning given yet.
        auto store = OpenStore(file);
        LogCapture log;
        const bool isInt = std::string_view(row.type) == "int";
        // A double holds every 32-bit int and every float exactly, so one return type serves both
        // getters without rounding.
        auto readOnce = [&]() -> double { return isInt ? store->GetInt("k", 7) : store->GetFloat("k", 7); };
        const double read = readOnce();
        readOnce();  // warned once per key and run
        // An unreadable value still counts as present; only reading it falls back to the default.
        EXPECT_TRUE(store->HasKey("k"));
        if (row.readable) {
            // Both sides are narrowed to float, because 3.4e38 read as a float and widened again
            // differs from the double that stod parses.
            EXPECT_EQ(static_cast<float>(read), static_cast<float>(std::stod(row.literal)));
            EXPECT_TRUE(log.Texts().empty());
        } else {
            EXPECT_EQ(read, 7);
            EXPECT_EQ(LinesContaining(log, "\"k\" holds"), 1u) << ::testing::PrintToString(log.Texts());
        }
    }
    sqlite3_close(db);
}

}  // namespace
}  // namespace pn
