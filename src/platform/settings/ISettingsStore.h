// The persistent key/value settings store: ints, floats and strings under case-sensitive keys.
// Writes are write-through: a Set that returns true is committed and survives the process being
// killed, or, while the file cannot take it (locked, full, read-only), kept in memory and
// written as soon as it can be. Reading a missing key, or a key holding another type, gives
// the caller's default. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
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

    // The end of one step of the game (a frame, a pause, the shutdown).
    virtual void CommitFrame() {}

    // Writes kept in memory because the file could not take them yet.
    virtual size_t PendingWriteCount() const { return 0; }
    // Tries those writes again (at most every few frames; cheap when nothing is pending).
    virtual void RetryPendingWrites() {}
    // Hands a callback to the frame loop to run at the next frame; the store uses it to retry.
    using RetryPoster = std::function<void(std::function<void()>)>;
    virtual void SetRetryPoster(RetryPoster) {}
};

}  // namespace pn
