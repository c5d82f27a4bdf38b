// Facts about the device the game runs on: the system language (SDL's preferred locales, or
// the --lang override), the device model and the operating system's description.
#pragma once

#include <string>
#include <string_view>

namespace pn {

class Device {
public:
    // The app passes --lang CODE here ("ja", "en-US", "ja_JP"); an empty code removes the override.
    static void SetLanguageOverride(std::string code);
    // Lower-case ISO 639 language code of the override, else of the first preferred locale,
    // else "en".
    static std::string Language();
    static std::string Model();
    static std::string OperatingSystem();
};

// "ja" from "ja_JP.UTF-8", "JA-jp" or "ja".
std::string NormalizeLanguageCode(std::string_view code);

}  // namespace pn
