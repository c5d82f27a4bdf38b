// SQLite statements of the settings store, and its writes kept pending while the file cannot
// take them. Keys and values are always bound parameters.
#include "platform/settings/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/BrowserStorage.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

// Opening may wait for another process a while; a write on the main thread may not.
constexpr int kOpenBusyTimeoutMs = 5000;
constexpr int kWriteBusyTimeoutMs = 2;
constexpr int kFullDiskCheckpointWaitMs = 500;

// The journal stays small beside a few kilobytes of settings, so a nearly full disk with room
// for the data keeps taking writes: a checkpoint every 16 journal pages (about 64 KiB) and the
// journal cut back to that size after each, where SQLite's own 1000 pages (4 MiB) would fill a
// small data disk with journal alone. The checkpoints run on WalCheckpointer's thread, within the
// same bound; SQLite's own, inside the commit that crosses it, only when that thread cannot start.
constexpr const char* kWalAutocheckpoint = "PRAGMA wal_autocheckpoint = 16";
static_assert(WalCheckpointer::kMostPages == 16);
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit = 65536";

// The table's CHECK on the type name costs each upsert two temporary b-trees (SQLite builds the
// IN list as one, with a page cache of its own: an 87 KB allocation, faulted in and given back,
// each time), most of what a commit costs. This connection writes only SettingTypeName's
// three names, so it skips the check; the table keeps it for any other writer, and
// CheckIntegrity turns it back on, since SQLite's integrity check honours the setting.
constexpr const char* kSkipTypeCheck = "PRAGMA ignore_check_constraints = ON";
constexpr const char* kTypeCheck = "PRAGMA ignore_check_constraints = OFF";

// The value column has no declared type, so SQLite stores what is bound without converting it, and
// the type column tells the reader how to take it. IF NOT EXISTS leaves a table with other columns
// untouched; preparing the statements in Open is what finds that out.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
    " value NOT NULL"
    ") WITHOUT ROWID";

constexpr const char* kSelect = "SELECT type, value FROM settings WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kAll = "SELECT key, type, value FROM settings ORDER BY key";
// Prepared once like the statements above: a commit parses no SQL, as a bare upsert parses none.
// IMMEDIATE takes the write lock first, so a busy file fails before anything is stored.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";

// Resets a statement and clears its bindings on every way out of a use.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        // The reset ends the read a stepped SELECT holds open. Clearing drops pointers to text
        // that BindText did not copy.
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

bool IsDamage(int code) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xFF is 11, SQLITE_CORRUPT.
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so TEXT must stay alive and
// unchanged until the statement has been stepped and its bindings cleared.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Asked for after the text, so it is the length of the UTF-8 form. Using it keeps strings with
    // embedded zero bytes whole.
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// The stored value, or none with UNREADABLE saying why when the row holds what its type cannot
// be (an int beyond 32 bits or a REAL under "int", a float beyond the float range): this store
// never writes such rows, a hand or another program may.
std::optional<SettingValue> ColumnValue(sqlite3_stmt* statement, int typeColumn, int valueColumn,
                                        std::string* unreadable = nullptr) {
    const std::string type = ColumnText(statement, typeColumn);
    const int storage = sqlite3_column_type(statement, valueColumn);
    auto refuse = [&](std::string why) -> std::optional<SettingValue> {
        if (unreadable) *unreadable = std::move(why) + " \"" + ColumnText(statement, valueColumn) + "\"";
        return std::nullopt;
    };
    if (type == "int") {
        const sqlite3_int64 wide = sqlite3_column_int64(statement, valueColumn);
        if (storage != SQLITE_INTEGER || wide < std::numeric_limits<int32_t>::min() ||
            wide > std::numeric_limits<int32_t>::max())
            return refuse("an int that is no 32-bit integer:");
        return SettingValue(static_cast<int32_t>(wide));
    }
    if (type == "float") {
        const double wide = sqlite3_column_double(statement, valueColumn);
        if ((storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) || !std::isfinite(wide) ||
            std::fabs(wide) > std::numeric_limits<float>::max())
            return refuse("a float outside the float range:");
        return SettingValue(static_cast<float>(wide));
    }
    if (type == "string") return SettingValue(ColumnText(statement, valueColumn));
    return std::nullopt;
}

// Codes that say the file exists but this process may not write it.
bool IsNotWritable(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH;
}

// A path as a URI file name: the characters that end or escape a URI path are encoded.
std::string FileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789ABCDEF";
            uri += '%';
            // Each encoded character becomes a percent sign and two hex digits: '#' is 0x23 and
            // turns into %23.
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri;
}

// The cast relies on SettingType listing its members in the order of SettingValue's alternatives:
// int 0, float 1, string 2. Commit writes the type column by the same rule, so the two orders must
// change together.
std::string TypeName(const SettingValue& value) {
    return std::string(SettingTypeName(static_cast<SettingType>(value.index())));
}

template <typename T>
constexpr const char* kTypeNameOf = std::is_same_v<T, int32_t> ? "int"
                                    : std::is_same_v<T, float> ? "float"
                                                               : "string";

// Runs one statement that returns no rows of interest.
int Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace

SqliteSettingsStore::OpenResult SqliteSettingsStore::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::error_code ec;
    const bool exists = std::filesystem::exists(file, ec);
    auto fail = [&](int failedCode, std::string what) {
        std::string why = std::move(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(failedCode));
        sqlite3_close_v2(db);
        db = nullptr;
        // WAL mode needs side files beside the database; where none can be made, read it as it is.
        if (exists && IsNotWritable(failedCode)) return OpenReadOnly(file, why);
        OpenResult result;
        result.status = IsDamage(failedCode) ? OpenStatus::Damaged : OpenStatus::Unavailable;
        result.error = std::move(why);
        return result;
    };
    if (code != SQLITE_OK) return fail(code, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);

    // Reading the header first tells a damaged file from a busy one before anything is changed.
    code = Execute(db, "PRAGMA schema_version");
    if (code != SQLITE_OK) return fail(code, "cannot read");
    if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "cannot write");
    code = Execute(db, "PRAGMA journal_mode = WAL");
    if (code != SQLITE_OK) return fail(code, "cannot switch to WAL");
    code = Execute(db, "PRAGMA synchronous = NORMAL");
    if (code != SQLITE_OK) return fail(code, "cannot set synchronous mode");
    for (const char* bound : {kWalAutocheckpoint, kJournalSizeLimit}) {
        code = Execute(db, bound);
        if (code != SQLITE_OK) return fail(code, "cannot bound the journal");
    }
    code = Execute(db, kSkipTypeCheck);
    if (code != SQLITE_OK) return fail(code, "cannot set the type check");

    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file, false));
    std::string integrity = store->CheckIntegrity();
    if (integrity != "ok") {
        OpenResult result;
        result.status = integrity.rfind("busy", 0) == 0 ? OpenStatus::Unavailable : OpenStatus::Damaged;
        result.error = "integrity check failed: " + integrity;
        return result;
    }
    code = Execute(db, kSchema);
    if (code != SQLITE_OK) {
        OpenResult result;
        result.status = IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Unavailable;
        result.error = std::string("cannot create the settings table: ") + sqlite3_errmsg(db);
        return result;
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&store->_select, kSelect}, {&store->_upsert, kUpsert}, {&store->_delete, kDelete},
        {&store->_all, kAll},       {&store->_begin, kBegin},   {&store->_commit, kCommit}};
    for (const auto& [slot, sql] : statements) {
        code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr);
        if (code != SQLITE_OK) {
            OpenResult result;
            // A settings table that lacks our columns was written by something else.
            result.status = (code & 0xFF) == SQLITE_ERROR || IsDamage(code) ? OpenStatus::Damaged
                                                                            : OpenStatus::Unavailable;
            result.error = std::string("unexpected settings table: ") + sqlite3_errmsg(db);
            return result;
        }
    }
    sqlite3_busy_timeout(db, kWriteBusyTimeoutMs);
    store->StartCheckpointer();
    return {std::move(store), OpenStatus::Ok, {}};
}

const WalCheckpointer* SqliteSettingsStore::Checkpointer() const {
#ifndef __EMSCRIPTEN__
    return _checkpointer.get();
#else
    return nullptr;
#endif
}

void SqliteSettingsStore::StartCheckpointer() {
#ifndef __EMSCRIPTEN__
    std::string why;
    _checkpointer = WalCheckpointer::Start(_file, why);
    if (!_checkpointer) {
        Log::Warning("Settings store: the journal is checkpointed in the frame (" + why + ")");
        return;
    }
    // Replaces SQLite's automatic checkpoint, which is a hook of the same kind.
    sqlite3_wal_hook(
        _db,
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            static_cast<WalCheckpointer*>(checkpointer)->Committed(pages);
            return SQLITE_OK;
        },
        _checkpointer.get());
#endif
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::OpenForReading(const std::filesystem::path& file) {
    return OpenReadOnlyQuietly(file, "opened to read only");
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::OpenReadOnly(const std::filesystem::path& file,
                                                                  const std::string& whyNotWritable) {
    OpenResult result = OpenReadOnlyQuietly(file, whyNotWritable);
    if (result.store)
        Log::Warning("Settings store: " + file.string() + " cannot be written (" + whyNotWritable +
                     "); playing on from its stored values, changes are kept in memory for this run");
    return result;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::OpenReadOnlyQuietly(const std::filesystem::path& file,
                                                                         const std::string& context) {
    OpenResult result;
    sqlite3* db = nullptr;
    // A WAL database in a folder where its side files cannot be made is readable only as an
    // immutable file; nothing can change it there anyway.
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK) code = Execute(db, "PRAGMA schema_version");
    if (code != SQLITE_OK) {
        sqlite3_close_v2(db);
        db = nullptr;
        code = sqlite3_open_v2((FileUri(file) + "?immutable=1").c_str(), &db,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (code == SQLITE_OK) code = Execute(db, "PRAGMA schema_version");
    }
    if (code != SQLITE_OK) {
        result.status = IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Unavailable;
        result.error = context + "; cannot read it: " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        sqlite3_close_v2(db);
        return result;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kWriteBusyTimeoutMs);
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file, true));
    std::string integrity = store->CheckIntegrity();
    if (integrity != "ok") {
        result.status = integrity.rfind("busy", 0) == 0 ? OpenStatus::Unavailable : OpenStatus::Damaged;
        result.error = "integrity check failed: " + integrity;
        return result;
    }
    for (auto [slot, sql] : {std::pair{&store->_select, kSelect}, std::pair{&store->_all, kAll}}) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, slot, nullptr) != SQLITE_OK) {
            // Nothing may be moved aside or replaced in a place we cannot write.
            result.status = OpenStatus::Unavailable;
            result.error = context + "; it holds no settings table: " + sqlite3_errmsg(db);
            return result;
        }
    }
    return {std::move(store), OpenStatus::Ok, {}};
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::filesystem::path file, bool readOnly)
    : _db(db), _file(std::move(file)), _readOnly(readOnly) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (!_pending.empty()) {
        const bool flushed = !_readOnly && Flush(kShutdownFlushWait);
        if (!flushed) {
            std::string keys;
            for (const PendingWrite& write : _pending)
                keys += (keys.empty() ? "\"" : ", \"") + write.key + "\"";
            Log::Error("Settings store: " + std::to_string(_pending.size()) +
                       " change(s) could not be written to " + _file.string() +
                       " before shutdown and are lost: " + keys +
                       (_readOnly ? " (the file is read-only)" : " (" + _lastError + ")"));
        }
    }
#ifndef __EMSCRIPTEN__
    _checkpointer.reset();  // before the last connection closes, which checkpoints what is left
#endif
    for (sqlite3_stmt* statement : {_select, _upsert, _delete, _all, _begin, _commit})
        sqlite3_finalize(statement);
    sqlite3_close_v2(_db);
}

std::string SqliteSettingsStore::CheckIntegrity() const {
    if (!_readOnly) Execute(_db, kTypeCheck);
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string report;
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            if (!report.empty()) report += "; ";
            std::string row = ColumnText(statement, 0);
            std::replace(row.begin(), row.end(), '\n', ' ');  // log lines stay one line
            report += row;
        }
    }
    if (code != SQLITE_DONE) {
        int primary = code & 0xFF;
        report = (primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? "busy: " : "error: ") +
                 std::string(sqlite3_errmsg(_db));
    }
    sqlite3_finalize(statement);
    if (!_readOnly) Execute(_db, kSkipTypeCheck);
    return report;
}

void SqliteSettingsStore::LogError(std::string_view action, std::string_view key) const {
    Log::Error("Settings store: cannot " + std::string(action) + " \"" + std::string(key) + "\" in " +
               _file.string() + ": " + sqlite3_errmsg(_db));
}

std::optional<SettingValue> SqliteSettingsStore::Read(std::string_view key, std::string* unreadable) const {
    for (const PendingWrite& write : _pending)
        if (write.key == key) return write.value;
    StatementUse use(_select);
    BindText(_select, 1, key);
    int code = sqlite3_step(_select);
    if (code == SQLITE_ROW) return ColumnValue(_select, 0, 1, unreadable);
    if (code != SQLITE_DONE) LogError("read", key);
    return std::nullopt;
}

template <typename T>
T SqliteSettingsStore::ReadAs(std::string_view key, T defaultValue) const {
    std::string unreadable;
    std::optional<SettingValue> value = Read(key, &unreadable);
    if (!unreadable.empty()) {
        if (_typeWarnedKeys.insert(std::string(key)).second)
            Log::Warning("Settings store: \"" + std::string(key) + "\" holds " + unreadable +
                         "; using the default");
        return defaultValue;
    }
    if (!value) return defaultValue;
    if (auto* stored = std::get_if<T>(&*value)) return std::move(*stored);
    // Once per key and run: the value stays as it is until the game writes its own type.
    if (_typeWarnedKeys.insert(std::string(key)).second)
        Log::Warning("Settings store: \"" + std::string(key) + "\" is stored as " + TypeName(*value) +
                     " but read as " + kTypeNameOf<T> + "; using the default");
    return defaultValue;
}

int32_t SqliteSettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return ReadAs<int32_t>(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return ReadAs<float>(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ReadAs<std::string>(key, std::string(defaultValue));
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    std::string unreadable;
    return Read(key, &unreadable).has_value() || !unreadable.empty();
}

bool SqliteSettingsStore::SetInt(std::string_view key, int32_t value) {
    return Write(key, SettingValue(value));
}

bool SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    return Write(key, SettingValue(value));
}

bool SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, SettingValue(std::string(value)));
}

bool SqliteSettingsStore::DeleteKey(std::string_view key) {
    // A write without a value stands for a deletion, which lets deletions wait in the same pending
    // list and keep their turn.
    return Write(key, std::nullopt);
}

int SqliteSettingsStore::Store(const PendingWrite& write) {
    sqlite3_stmt* statement = write.value ? _upsert : _delete;
    BindText(statement, 1, write.key);
    if (write.value) {
        const SettingValue& value = *write.value;
        BindText(statement, 2, SettingTypeName(static_cast<SettingType>(value.index())));
        if (const auto* i = std::get_if<int32_t>(&value)) sqlite3_bind_int64(statement, 3, *i);
        if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *f);
        if (const auto* s = std::get_if<std::string>(&value)) BindText(statement, 3, *s);
    }
    return Step(statement);
}

int SqliteSettingsStore::Step(sqlite3_stmt* statement) {
    StatementUse use(statement);
    const int code = sqlite3_step(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int SqliteSettingsStore::StoreAllInOneTransaction() {
    if (_injectedFault != 0) {
        _lastError = sqlite3_errstr(_injectedFault);
        return _injectedFault;
    }
#ifndef __EMSCRIPTEN__
    // The checkpoint thread restarts the journal only between commits, and not while a full
    // disk's journal is being emptied below.
    std::unique_lock<std::mutex> between;
    if (_checkpointer) between = std::unique_lock(_checkpointer->CommitLock());
#endif
    const int code = TryTransaction();
    if ((code & 0xFF) != SQLITE_FULL) return code;
#ifndef __EMSCRIPTEN__
    // A full disk leaves no room for a second connection's checkpoints racing this one's:
    // from now on the frame checkpoints the journal itself, as SQLite does, every 16 pages.
    if (_checkpointer) {
        between.unlock();
        _checkpointer.reset();
        sqlite3_wal_autocheckpoint(_db, 16);
        Log::Warning("Settings store: " + _file.string() +
                     " is on a full disk; its journal is checkpointed in the frame from now on");
    }
#endif
    // The journal may hold the space the commit needs: move it into the database, empty it,
    // and try once more. Emptying it waits for the checkpoint thread's reading to end, which a
    // full disk may make slow, so this once the wait is longer than a commit's.
    sqlite3_busy_timeout(_db, kFullDiskCheckpointWaitMs);
    Execute(_db, "PRAGMA wal_checkpoint(TRUNCATE)");
    sqlite3_busy_timeout(_db, kWriteBusyTimeoutMs);
    return TryTransaction();
}

int SqliteSettingsStore::TryTransaction() {
    int code = Step(_begin);
    for (auto write = _pending.begin(); code == SQLITE_OK && write != _pending.end(); ++write)
        code = Store(*write);
    if (code == SQLITE_OK) code = Step(_commit);
    if (code == SQLITE_OK) {
        PersistFiles(_file);
        return SQLITE_OK;
    }
    _lastError = sqlite3_errmsg(_db);
    if (!sqlite3_get_autocommit(_db)) Execute(_db, "ROLLBACK");
    return code;
}

// A key already waiting has its value replaced where it stands, so the list holds one entry per
// key however long the file is away. Setting a=1, b=2, a=3 leaves a=3, b=2.
void SqliteSettingsStore::KeepPending(std::string_view key, std::optional<SettingValue> value) {
    for (PendingWrite& write : _pending) {
        if (write.key == key) {
            write.value = std::move(value);
            return;
        }
    }
    _pending.push_back({std::string(key), std::move(value)});
}

bool SqliteSettingsStore::Write(std::string_view key, std::optional<SettingValue> value) {
    _changedThisFrame = true;
    KeepPending(key, std::move(value));
    return true;
}

bool SqliteSettingsStore::CommitPending() {
    if (_pending.empty()) return true;
    if (StoreAllInOneTransaction() != SQLITE_OK) {
        if (!_outageLogged) {
            _outageLogged = true;
            Log::Error("Settings store: cannot write \"" + _pending.front().key + "\" to " + _file.string() +
                       " (" + _lastError +
                       "); keeping changes in memory and writing them when the file takes them");
        }
        _nextRetry = std::chrono::steady_clock::now() + kRetryInterval;
        return false;
    }
    if (_outageLogged) {
        _outageLogged = false;
        Log::Info("Settings store: " + _file.string() + " takes writes again; wrote " +
                  std::to_string(_pending.size()) + " pending change(s)");
    }
    _pending.clear();
#ifndef __EMSCRIPTEN__
    if (_checkpointer) _checkpointer->AfterCommit();
#endif
    return true;
}

void SqliteSettingsStore::CommitFrame() {
    if (_trace && std::exchange(_changedThisFrame, false)) _trace->Append(Entries());
    if (_pending.empty() || _readOnly) return;
    if (_outageLogged && std::chrono::steady_clock::now() < _nextRetry) return;
    CommitPending();
}

bool SqliteSettingsStore::Flush(std::chrono::milliseconds wait) {
    if (_readOnly) return _pending.empty();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    sqlite3_busy_timeout(_db, static_cast<int>(std::min<long long>(wait.count(), 100)));
    // A full disk gives up at once inside SQLite, so keep trying until the deadline.
    while (!CommitPending() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    sqlite3_busy_timeout(_db, kWriteBusyTimeoutMs);
    return _pending.empty();
}

// Reads the file into a sorted map and lays the pending writes over it, so the list agrees with
// what the getters return. If the read breaks off, the error is logged and the rows read so far
// are still used.
std::vector<SettingEntry> SqliteSettingsStore::Entries() const {
    std::map<std::string, SettingValue> all;
    {
        StatementUse use(_all);
        int code;
        while ((code = sqlite3_step(_all)) == SQLITE_ROW) {
            if (auto value = ColumnValue(_all, 1, 2)) all[ColumnText(_all, 0)] = std::move(*value);
        }
        if (code != SQLITE_DONE) LogError("list", "*");
    }
    // With a=1 and b=2 in the file, a pending a=5 and a pending deletion of b leave just a=5.
    for (const PendingWrite& write : _pending) {
        if (write.value)
            all[write.key] = *write.value;
        else
            all.erase(write.key);
    }
    std::vector<SettingEntry> entries;
    for (auto& [key, value] : all) entries.push_back({key, std::move(value)});
    return entries;
}

}  // namespace pn
