// In-memory settings: a sorted map, so Entries() comes out ordered by key like the database's.
#include "platform/settings/MemorySettingsStore.h"

namespace pn {

// Keeps every setting as a variant in one sorted map, so a value and its type are replaced
// together by a Set. The typed getters share one lookup and give the default unless the variant
// holds exactly the type asked for. Nothing here touches a file, so each Set and DeleteKey reports
// success.
std::string_view SettingTypeName(SettingType type) {
    switch (type) {
        case SettingType::Int:
            return "int";
        case SettingType::Float:
            return "float";
        case SettingType::String:
            return "string";
    }
    return "?";
}

// The map's transparent comparator searches by string_view without building a std::string. The
// result points into the map, so it must not be kept past an erase of that key.
const SettingValue* MemorySettingsStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

int32_t MemorySettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const SettingValue* value = Find(key);
    const auto* stored = value ? std::get_if<int32_t>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const SettingValue* value = Find(key);
    // No conversion takes place: after SetInt("x", 1), GetFloat("x", 0.5f) gives 0.5.
    const auto* stored = value ? std::get_if<float>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const SettingValue* value = Find(key);
    const auto* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : std::string(defaultValue);
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

bool MemorySettingsStore::SetInt(std::string_view key, int32_t value) {
    _values.insert_or_assign(std::string(key), value);
    return true;
}

bool MemorySettingsStore::SetFloat(std::string_view key, float value) {
    _values.insert_or_assign(std::string(key), value);
    return true;
}

bool MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    return true;
}

bool MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    // A missing key counts as deleted, so the result is true either way.
    if (it != _values.end()) _values.erase(it);
    return true;
}

std::vector<SettingEntry> MemorySettingsStore::Entries() const {
    std::vector<SettingEntry> entries;
    entries.reserve(_values.size());
    for (const auto& [key, value] : _values) entries.push_back({key, value});
    return entries;
}

}  // namespace pn
