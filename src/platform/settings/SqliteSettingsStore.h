// The settings store on SQLite: one table in settings.db, WAL journal, every write its own
// committed transaction with a full sync, so a value whose Set returned survives a killed
// process or a power cut. Two processes may share the file; SQLite's locks keep it whole, and
// a writer waits for the other's lock a few seconds before giving up with an error line.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings/ISettingsStore.h"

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

    // Opens FILE, creating it when missing, and checks its integrity.
    static OpenResult Open(const std::filesystem::path& file);

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;

    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

    std::vector<SettingEntry> Entries() const override;
    bool IsPersistent() const override { return true; }

    const std::filesystem::path& File() const { return _file; }
    // PRAGMA integrity_check; "ok" when the file is sound.
    std::string CheckIntegrity() const;

private:
    SqliteSettingsStore(sqlite3* db, std::filesystem::path file);

    std::optional<SettingValue> Read(std::string_view key) const;
    bool Write(std::string_view key, const SettingValue& value);
    void LogError(std::string_view action, std::string_view key) const;

    sqlite3* _db;
    std::filesystem::path _file;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _all = nullptr;
};

}  // namespace pn
