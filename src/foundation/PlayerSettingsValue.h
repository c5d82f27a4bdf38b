// The product name and app version, and the comparison of dotted version strings with it.
#pragma once

#include <string_view>

namespace pn {

struct PlayerSettingsValue {
    static constexpr std::string_view PRODUCT_NAME = "PaletteNest";
    static constexpr std::string_view BUNDLE_VERSION = "0.0.2";
};

class PlayerSettingsValueEx {
public:
    // 1 when BUNDLE_VERSION is the greater, -1 when B is, 0 when equal (see CompareVersionStrings).
    static int CompareVersionString(std::string_view b);

    // Pieces between dots compare as decimal ints (a piece that does not parse counts as 0);
    // when all shared pieces are equal, the string with more pieces is the greater, even if its
    // extra pieces are zero.
    static int CompareVersionStrings(std::string_view a, std::string_view b);
};

}  // namespace pn
