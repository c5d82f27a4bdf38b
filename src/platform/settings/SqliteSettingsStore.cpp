// SQLite statements of the settings store. Keys and values are always bound parameters.
#include "platform/settings/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>

#include "platform/log/Log.h"

namespace pn {
namespace {

constexpr int kBusyTimeoutMs = 5000;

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

// Resets a statement and clears its bindings on every way out of a use.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : _statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* _statement;
};

bool IsDamage(int code) {
    int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

std::optional<SettingValue> ColumnValue(sqlite3_stmt* statement, int typeColumn, int valueColumn) {
    std::string type = ColumnText(statement, typeColumn);
    if (type == "int")
        return SettingValue(static_cast<int32_t>(sqlite3_column_int64(statement, valueColumn)));
    if (type == "float")
        return SettingValue(static_cast<float>(sqlite3_column_double(statement, valueColumn)));
    if (type == "string") return SettingValue(ColumnText(statement, valueColumn));
    return std::nullopt;
}

// Runs one statement that returns no rows of interest.
int Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

}  // namespace

SqliteSettingsStore::OpenResult SqliteSettingsStore::Open(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int failedCode, std::string what) {
        OpenResult result;
        result.status = IsDamage(failedCode) ? OpenStatus::Damaged : OpenStatus::Unavailable;
        result.error = std::move(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(failedCode));
        sqlite3_close_v2(db);
        return result;
    };
    if (code != SQLITE_OK) return fail(code, "cannot open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Reading the header first tells a damaged file from a busy one before anything is changed.
    code = Execute(db, "PRAGMA schema_version");
    if (code != SQLITE_OK) return fail(code, "cannot read");
    code = Execute(db, "PRAGMA journal_mode = WAL");
    if (code != SQLITE_OK) return fail(code, "cannot switch to WAL");
    code = Execute(db, "PRAGMA synchronous = FULL");
    if (code != SQLITE_OK) return fail(code, "cannot set synchronous mode");

    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(db, file));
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
    const std::pair<sqlite3_stmt**, const char*> statements[] = {{&store->_select, kSelect},
                                                                 {&store->_upsert, kUpsert},
                                                                 {&store->_delete, kDelete},
                                                                 {&store->_all, kAll}};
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
    return {std::move(store), OpenStatus::Ok, {}};
}

SqliteSettingsStore::SqliteSettingsStore(sqlite3* db, std::filesystem::path file)
    : _db(db), _file(std::move(file)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    for (sqlite3_stmt* statement : {_select, _upsert, _delete, _all}) sqlite3_finalize(statement);
    sqlite3_close_v2(_db);
}

std::string SqliteSettingsStore::CheckIntegrity() const {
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
    return report;
}

void SqliteSettingsStore::LogError(std::string_view action, std::string_view key) const {
    Log::Error("Settings store: cannot " + std::string(action) + " \"" + std::string(key) + "\" in " +
               _file.string() + ": " + sqlite3_errmsg(_db));
}

std::optional<SettingValue> SqliteSettingsStore::Read(std::string_view key) const {
    StatementUse use(_select);
    BindText(_select, 1, key);
    int code = sqlite3_step(_select);
    if (code == SQLITE_ROW) return ColumnValue(_select, 0, 1);
    if (code != SQLITE_DONE) LogError("read", key);
    return std::nullopt;
}

bool SqliteSettingsStore::Write(std::string_view key, const SettingValue& value) {
    StatementUse use(_upsert);
    BindText(_upsert, 1, key);
    BindText(_upsert, 2, SettingTypeName(static_cast<SettingType>(value.index())));
    if (const auto* i = std::get_if<int32_t>(&value)) sqlite3_bind_int64(_upsert, 3, *i);
    if (const auto* f = std::get_if<float>(&value)) sqlite3_bind_double(_upsert, 3, *f);
    if (const auto* s = std::get_if<std::string>(&value)) BindText(_upsert, 3, *s);
    if (sqlite3_step(_upsert) == SQLITE_DONE) return true;
    LogError("write", key);
    return false;
}

int32_t SqliteSettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto value = Read(key);
    const auto* stored = value ? std::get_if<int32_t>(&*value) : nullptr;
    return stored ? *stored : defaultValue;
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto value = Read(key);
    const auto* stored = value ? std::get_if<float>(&*value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto value = Read(key);
    auto* stored = value ? std::get_if<std::string>(&*value) : nullptr;
    return stored ? std::move(*stored) : std::string(defaultValue);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    return Read(key).has_value();
}

bool SqliteSettingsStore::SetInt(std::string_view key, int32_t value) {
    return Write(key, value);
}

bool SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

bool SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

bool SqliteSettingsStore::DeleteKey(std::string_view key) {
    StatementUse use(_delete);
    BindText(_delete, 1, key);
    if (sqlite3_step(_delete) == SQLITE_DONE) return true;
    LogError("delete", key);
    return false;
}

std::vector<SettingEntry> SqliteSettingsStore::Entries() const {
    std::vector<SettingEntry> entries;
    StatementUse use(_all);
    int code;
    while ((code = sqlite3_step(_all)) == SQLITE_ROW) {
        if (auto value = ColumnValue(_all, 1, 2)) entries.push_back({ColumnText(_all, 0), std::move(*value)});
    }
    if (code != SQLITE_DONE) LogError("list", "*");
    return entries;
}

}  // namespace pn
