// Device facts from SDL and the system files of a desktop.
#include "platform/device/Device.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cctype>
#include <fstream>
#include <utility>

namespace pn {
namespace {

// Answers questions about the machine by falling back from one source to the next: the override,
// SDL's locales, then "en" for the language; hardware files, then SDL's platform name for the
// model; os-release and uname for the system. Language codes pass through NormalizeLanguageCode
// whether they come from the override or from SDL, so LanguageName can compare them exactly with
// its table. The override, the record-only switch and the list of URLs are function-local statics
// that last as long as the process.
std::string& LanguageOverride() {
    static std::string code;
    return code;
}

bool& RecordUrlsOnly() {
    static bool recordOnly = false;
    return recordOnly;
}

std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}

// ISO 639-1 codes and the names the engine gives their languages.
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},   {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"},
    {"id", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},
    {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"no", "Norwegian"}, {"nb", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

// A file that cannot be read gives an empty string, which Model treats as a missing part.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test.
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // The prefix is 12 characters long. The line PRETTY_NAME="My OS 1" leaves the quoted part,
        // and the quotes are then cut to give My OS 1.
        std::string name = line.substr(12);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        return name;
    }
    return {};
}

}  // namespace

std::string NormalizeLanguageCode(std::string_view code) {
    std::string language;
    for (char c : code) {
        // A code that starts with a non-letter comes out empty, which as an override means no
        // override.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return language;
}

void Device::SetLanguageOverride(std::string code) {
    LanguageOverride() = NormalizeLanguageCode(code);
}

std::string Device::Language() {
    if (!LanguageOverride().empty()) return LanguageOverride();
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so the first entry can be read
        // even when no locale is known.
        if (locales[0].language) language = NormalizeLanguageCode(locales[0].language);
        // The list is one block owned by the caller; the code was copied out of it above.
        SDL_free(locales);
    }
    return language.empty() ? "en" : language;
}

std::string Device::Model() {
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    return model.empty() ? std::string(SDL_GetPlatform()) + " computer" : model;
}

std::string Device::OperatingSystem() {
    std::string description = OsReleaseName();
    utsname system{};
    if (uname(&system) == 0) {
        // With the name "My OS 1" and the kernel "Linux 6.1" the result is "My OS 1 (Linux 6.1)";
        // without a name it is the kernel alone.
        std::string kernel = std::string(system.sysname) + " " + system.release;
        description = description.empty() ? kernel : description + " (" + kernel + ")";
    }
    return description.empty() ? std::string(SDL_GetPlatform()) : description;
}

}  // namespace pn

namespace pn {

std::string Device::LanguageName() {
    // Several codes may share a name: "no" and "nb" both give Norwegian. "nn" is not in the table
    // and gives "Unknown".
    const std::string code = Language();
    for (const auto& [iso, name] : kLanguageNames)
        if (iso == code) return std::string(name);
    return "Unknown";
}

void Device::OpenURL(const std::string& url) {
    // Recorded before the attempt, so a URL that fails to open is listed too.
    Opened().push_back(url);
    if (RecordUrlsOnly()) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open " + url + ": " + SDL_GetError());
}

void Device::SetRecordUrlsOnly(bool recordOnly) {
    RecordUrlsOnly() = recordOnly;
}

const std::vector<std::string>& Device::OpenedUrls() {
    return Opened();
}

}  // namespace pn
