// Fuzzes the version comparison with two strings split at the first zero byte; the result must
// be an order: antisymmetric and zero for equal strings.
#include <cstdlib>
#include <string_view>

#include "foundation/PlayerSettingsValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string_view a = input.substr(0, split);
    std::string_view b = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);
    int ab = pn::PlayerSettingsValueEx::CompareVersionStrings(a, b);
    int ba = pn::PlayerSettingsValueEx::CompareVersionStrings(b, a);
    if (ab < -1 || ab > 1 || ab != -ba) std::abort();
    if (pn::PlayerSettingsValueEx::CompareVersionStrings(a, a) != 0) std::abort();
    pn::PlayerSettingsValueEx::CompareVersionString(input);
    return 0;
}
