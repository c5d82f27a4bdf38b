// Game-wide checks of the device set-up.
#pragma once

namespace pn {

class GlobalConfig {
public:
    // True exactly when the system language (or the --lang override) is Japanese.
    static bool IsLocaleJP();
};

}  // namespace pn
