// A test hook: with PN_SETTINGS_FRAME_TRACE naming a file, the settings store appends every
// state the game holds at a frame boundary that changed it, one JSON object a line in the shape
// of `prefs dump --raw`. Kill tests compare what a killed run left with these states.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/settings/ISettingsStore.h"

namespace pn {

class FrameTrace {
public:
    static constexpr const char* kEnvironmentName = "PN_SETTINGS_FRAME_TRACE";

    // Null unless the variable is set.
    static std::unique_ptr<FrameTrace> FromEnvironment();

    explicit FrameTrace(std::filesystem::path file) : _file(std::move(file)) {}
    void Append(const std::vector<SettingEntry>& entries) const;

private:
    std::filesystem::path _file;
};

}  // namespace pn
