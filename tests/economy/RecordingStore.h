// An in-memory settings store that also keeps every int written, in order, so tests can see
// that a value was stored at the moment it changed and how many writes there were.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"

namespace pn::test {

class RecordingStore final : public ISettingsStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override {
        return _inner.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return _inner.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _inner.GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    bool SetInt(std::string_view key, int32_t value) override {
        intWrites.emplace_back(std::string(key), value);
        return _inner.SetInt(key, value);
    }
    bool SetFloat(std::string_view key, float value) override { return _inner.SetFloat(key, value); }
    bool SetString(std::string_view key, std::string_view value) override {
        return _inner.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return _inner.DeleteKey(key); }
    std::vector<SettingEntry> Entries() const override { return _inner.Entries(); }
    bool IsPersistent() const override { return false; }

    // The values written under KEY, in order.
    std::vector<int32_t> WritesOf(std::string_view key) const {
        std::vector<int32_t> values;
        for (const auto& [k, v] : intWrites)
            if (k == key) values.push_back(v);
        return values;
    }

    std::vector<std::pair<std::string, int32_t>> intWrites;

private:
    MemorySettingsStore _inner;
};

// Installs a fresh RecordingStore for the life of the fixture member.
class InstalledRecordingStore {
public:
    InstalledRecordingStore() {
        auto store = std::make_unique<RecordingStore>();
        _store = store.get();
        SettingsStore::Install(std::move(store));
    }
    ~InstalledRecordingStore() { SettingsStore::Uninstall(); }
    InstalledRecordingStore(const InstalledRecordingStore&) = delete;
    InstalledRecordingStore& operator=(const InstalledRecordingStore&) = delete;

    RecordingStore* operator->() const { return _store; }
    RecordingStore& operator*() const { return *_store; }

private:
    RecordingStore* _store;
};

}  // namespace pn::test
