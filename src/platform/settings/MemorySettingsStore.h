// A settings store that lives in memory: the fallback when no store was installed (unit tests
// of other parts) or when the settings database cannot be opened at all.
#pragma once

#include <map>

#include "platform/settings/ISettingsStore.h"

namespace pn {

class MemorySettingsStore final : public ISettingsStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool HasKey(std::string_view key) const override;

    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool DeleteKey(std::string_view key) override;

    std::vector<SettingEntry> Entries() const override;
    bool IsPersistent() const override { return false; }

private:
    const SettingValue* Find(std::string_view key) const;

    std::map<std::string, SettingValue, std::less<>> _values;
};

}  // namespace pn
