// The settings store on SQLite: one table in settings.db, WAL journal with synchronous=NORMAL.
// The writes of a frame are kept in memory (reads see them at once) and committed together, in
// one transaction, at the frame boundary, so a killed process leaves the state of some frame
// boundary and never half a step (a cleared level without its pen, an item without its
// price). In WAL mode a commit survives a killed process, and the file stays consistent across
// a power cut (only the last moments may roll back), without an fsync on the main thread.
//
// The journal is kept small (a checkpoint every 16 pages, cut back to 64 KiB; the checkpoints
// run on a thread of their own, WalCheckpointer, so a frame's commit does not pay for them), and a commit
// refused for space is tried once more after the journal has been moved into the database and
// emptied, so a small data disk with room for the data keeps taking writes.
//
// The file may be unable to take a commit for a while: another process holds its lock, the
// disk is full, or the data directory is read-only. A commit then never waits more than a few
// milliseconds and nothing is lost while the process lives: the writes stay pending, repeated
// writes of one key coalesce, and they are tried again together at later frame boundaries, at
// most every kRetryInterval. The first failure and the recovery are logged. At shutdown what
// is pending is flushed, waiting a bounded time, and what still could not be written is named.
// Main thread only.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/settings/FrameTrace.h"
#include "platform/settings/ISettingsStore.h"
#include "platform/settings/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pn {

class SqliteSettingsStore final : public ISettingsStore {
public:
    enum class OpenStatus {
        Ok,
        Damaged,      // not a database, fails its integrity check, or holds a table of another shape
        Unavailable,  // cannot be reached now (permissions, locked, I/O): the file must be left alone
    };

    struct OpenResult {
        std::unique_ptr<SqliteSettingsStore> store;  // set when status is Ok
        OpenStatus status = OpenStatus::Unavailable;
        std::string error;
    };

    // How long the shutdown flush waits for a locked file before naming what it could not write.
    static constexpr std::chrono::milliseconds kShutdownFlushWait{2000};
    // The least time between two tries of writes the file did not take.
    static constexpr std::chrono::milliseconds kRetryInterval{100};

    // Opens FILE, creating it when missing, and checks its integrity. A file that exists but
    // cannot be opened for writing (a read-only directory or file) is opened read-only: its
    // values are served and changes are kept in memory, with one warning.
    static OpenResult Open(const std::filesystem::path& file);
    // Opens an existing FILE to read only, for tools: nothing is created, moved or written, and
    // a damaged file is reported, not replaced. Changes made through it stay in memory.
    static OpenResult OpenForReading(const std::filesystem::path& file);

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;

    // True once the value is kept for the next commit (see above).
    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

    std::vector<SettingEntry> Entries() const override;
    bool IsPersistent() const override { return true; }

    // Commits the pending writes in one transaction (see above); during an outage at most
    // every kRetryInterval.
    void CommitFrame() override;
    size_t PendingWriteCount() const override { return _pending.size(); }

    // Writes what is pending, waiting up to WAIT for a lock; true when nothing is left pending.
    bool Flush(std::chrono::milliseconds wait);
    bool IsReadOnly() const { return _readOnly; }

    const std::filesystem::path& File() const { return _file; }
    // PRAGMA integrity_check; "ok" when the file is sound.
    std::string CheckIntegrity() const;

    // Fault injection for tests: while set, every write fails with this SQLite result code
    // (SQLITE_FULL, SQLITE_BUSY, ...) before reaching the file; 0 clears it.
    void InjectWriteFault(int sqliteCode) { _injectedFault = sqliteCode; }
    // The journal's checkpoint thread; null when read-only, when it could not start, and in a
    // browser, where there is no journal to checkpoint.
    const WalCheckpointer* Checkpointer() const;

private:
    struct PendingWrite {
        std::string key;
        std::optional<SettingValue> value;  // empty: the key is deleted
    };

    SqliteSettingsStore(sqlite3* db, std::filesystem::path file, bool readOnly);
    static OpenResult OpenReadOnly(const std::filesystem::path& file, const std::string& whyNotWritable);
    // The read-only open without its warning; CONTEXT starts its error texts.
    static OpenResult OpenReadOnlyQuietly(const std::filesystem::path& file, const std::string& context);

    // The value under KEY; none when absent, or when unreadable, which UNREADABLE then explains.
    std::optional<SettingValue> Read(std::string_view key, std::string* unreadable = nullptr) const;
    template <typename T>
    T ReadAs(std::string_view key, T defaultValue) const;
    bool Write(std::string_view key, std::optional<SettingValue> value);
    int Store(const PendingWrite& write);      // one statement; SQLite result code
    static int Step(sqlite3_stmt* statement);  // runs a statement without rows; SQLite result code
    int StoreAllInOneTransaction();            // SQLite result code; nothing is stored unless all is
    int TryTransaction();                      // one try of the above
    bool CommitPending();                      // true when nothing is left pending
    void KeepPending(std::string_view key, std::optional<SettingValue> value);
    void LogError(std::string_view action, std::string_view key) const;
    void StartCheckpointer();

    sqlite3* _db;
    std::filesystem::path _file;
    bool _readOnly;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _all = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;

    std::vector<PendingWrite> _pending;  // one entry per key, in the order first written
    bool _outageLogged = false;
    std::string _lastError;  // why the last commit failed
    std::chrono::steady_clock::time_point _nextRetry{};
    int _injectedFault = 0;
    mutable std::set<std::string, std::less<>> _typeWarnedKeys;
    std::unique_ptr<FrameTrace> _trace = FrameTrace::FromEnvironment();
    bool _changedThisFrame = false;  // for the trace
#ifndef __EMSCRIPTEN__
    std::unique_ptr<WalCheckpointer> _checkpointer;
#endif
};

}  // namespace pn
