// One JSON line per traced state, appended and closed at once so a kill loses no line.
#include "platform/settings/FrameTrace.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace pn {

std::unique_ptr<FrameTrace> FrameTrace::FromEnvironment() {
    const char* file = std::getenv(kEnvironmentName);
    if (!file || !*file) return nullptr;
    return std::make_unique<FrameTrace>(file);
}

void FrameTrace::Append(const std::vector<SettingEntry>& entries) const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const SettingEntry& entry : entries) {
        auto& shown = state[entry.key];
        shown["type"] = std::string(SettingTypeName(entry.Type()));
        std::visit([&](const auto& value) { shown["value"] = value; }, entry.value);
    }
    std::ofstream(_file, std::ios::app)
        << state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace pn
