// Facts about the device the game runs on: the system language (SDL's preferred locales, or
// the --lang override), the device model and the operating system's description; and
// opening a URL with the system's handler (recorded instead in a headless run).
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    // The system language's English name as the engine's language list calls it
    // ("English", "Japanese", ...), "Unknown" for a language outside the list.
    static std::string LanguageName();

    // Opens URL in the system's handler (browser, mail program), or only records it while
    // recording is on. Every URL asked for is kept in OpenedUrls either way.
    static void OpenURL(const std::string& url);
    static void SetRecordUrlsOnly(bool recordOnly);
    static const std::vector<std::string>& OpenedUrls();
};

// "ja" from "ja_JP.UTF-8", "JA-jp" or "ja".
std::string NormalizeLanguageCode(std::string_view code);

}  // namespace pn
