// The build's settings table, generated from build-settings.json.
#include "platform/build/BuildSettings.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace pn {
namespace {

// Looks a setting up by key, first in the environment and then in a table fixed at compile time.
constexpr std::pair<std::string_view, std::string_view> kSettings[] = {
#include "BuildSettingsTable.inc"
};

}  // namespace

std::string BuildSettings::EnvironmentName(std::string_view key) {
    std::string name = "PN_";
    for (size_t i = 0; i < key.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        // Each capital except a leading one starts a new word, so adUnitID becomes PN_AD_UNIT_I_D.
        if (std::isupper(c) && i > 0) name += '_';
        name += static_cast<char>(std::toupper(c));
    }
    return name;
}

std::string BuildSettings::Get(std::string_view key) {
    // A variable that is set but empty still wins and hides the table's value.
    if (const char* fromEnvironment = std::getenv(EnvironmentName(key).c_str())) return fromEnvironment;
    for (const auto& [name, value] : kSettings)
        if (name == key) return std::string(value);
    return {};
}

}  // namespace pn
