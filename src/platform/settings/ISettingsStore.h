// The persistent key/value settings store: ints, floats and strings under case-sensitive keys.
// The writes of one step of the game land together or not at all: a Set that returns true is
// seen by reads at once and committed with the rest of its frame at the frame boundary
// (CommitFrame), where it survives the process being killed; while the file cannot take it
// (locked, full, read-only) it stays in memory and is written as soon as the file can.
// Reading a missing key, or a key holding another type, gives the caller's default.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pn {

enum class SettingType { Int, Float, String };

using SettingValue = std::variant<int32_t, float, std::string>;

struct SettingEntry {
    std::string key;
    SettingValue value;

    SettingType Type() const { return static_cast<SettingType>(value.index()); }
    bool operator==(const SettingEntry&) const = default;
};

std::string_view SettingTypeName(SettingType type);  // "int", "float" or "string"

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    // False when the value could not be committed (an error line says why); the old value stays.
    virtual bool SetInt(std::string_view key, int32_t value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;

    // Every stored entry, ordered by key.
    virtual std::vector<SettingEntry> Entries() const = 0;

    // False for a store that lives in memory only and ends with the process.
    virtual bool IsPersistent() const = 0;

    // The end of one step of the game (a frame, a pause, the shutdown): commits what was set
    // since the last commit as one transaction. Cheap when nothing was set.
    virtual void CommitFrame() {}

    // Writes not in the file yet: this frame's, and those the file could not take so far.
    virtual size_t PendingWriteCount() const { return 0; }
};

}  // namespace pn
