// Parsing the run configuration. Each section has its own parser in the table below, so a
// feature adds its section ("ads", "notifications") with one entry and one function.
#include "app/AppConfig.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/TerminalText.h"
#include "platform/FileRead.h"

namespace pn {
namespace {

// Turns JSON configuration text into an AppConfig or a one-line error, and holds the configuration
// in force for the process. LoadAppConfig reads the file and hands its text to ParseAppConfig,
// which runs ParseConfigText and escapes the error it may return. ParseConfigText rejects bad
// JSON, repeated keys and unknown sections before it walks Sections(), whose parsers fill one
// shared AppConfig and return "" on success. Parsing leaves the installed configuration alone:
// Current() returns the new values only after a caller passes them to Install.
constexpr uintmax_t kMaxConfigBytes = 1 << 20;

using Json = nlohmann::json;
using SectionParser = std::function<std::string(const Json&, AppConfig&)>;

// "" when every key of OBJECT is in KNOWN, else the error naming the others.
std::string UnknownKeys(const Json& object, const std::vector<std::string_view>& known,
                        std::string_view where) {
    std::vector<std::string> unknown;
    for (const auto& [key, value] : object.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) unknown.push_back('"' + key + '"');
    if (unknown.empty()) return {};
    std::string list;
    // The separator goes before every key but the first, so two strays read: unknown keys "foo",
    // "bar" in "ads".
    for (const auto& key : unknown) list += (list.empty() ? "" : ", ") + key;
    return std::string(unknown.size() == 1 ? "unknown key " : "unknown keys ") + list + " in " +
           std::string(where);
}

bool HasScheme(const std::string& url, std::string_view scheme) {
    // std::equal reads as many characters of the URL as the scheme has, so a shorter URL has to be
    // turned away first.
    if (url.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::string ParseRemoteConfig(const Json& section, AppConfig& config) {
    if (!section.is_object()) return "\"remoteConfig\" must be an object";
    // Unknown keys are refused before values are looked at, so a misspelt key is reported rather
    // than silently leaving its default in place.
    if (auto error = UnknownKeys(section, {"url"}, "\"remoteConfig\""); !error.empty()) return error;
    if (auto url = section.find("url"); url != section.end()) {
        if (!url->is_string()) return "\"remoteConfig.url\" must be a text";
        const auto& text = url->get_ref<const std::string&>();
        // An empty text skips the scheme test and is stored, which means the same as leaving the
        // key out: no server.
        if (!text.empty() && !HasScheme(text, "file://") && !HasScheme(text, "http://") &&
            !HasScheme(text, "https://"))
            return "\"remoteConfig.url\" must start with file://, http:// or https://";
        config.remoteConfig.url = text;
    }
    return {};
}

// Loads slower than an hour are a typing mistake, not a network.
constexpr double kMaxAdLoadSeconds = 3600;

// Settings are written one by one, so a failure at "loadSeconds" leaves "fill" already changed in
// CONFIG; the caller must drop CONFIG on an error. A key that is absent keeps the value CONFIG
// came with.
std::string ParseAds(const Json& section, AppConfig& config) {
    if (!section.is_object()) return "\"ads\" must be an object";
    if (auto error = UnknownKeys(section, {"fill", "loadSeconds", "failDisplay"}, "\"ads\""); !error.empty())
        return error;
    if (auto fill = section.find("fill"); fill != section.end()) {
        // Both ends are allowed, and a whole number counts as a number: 0 and 1 pass, 1.5 and "1"
        // do not.
        if (!fill->is_number() || !(fill->get<double>() >= 0.0 && fill->get<double>() <= 1.0))
            return "\"ads.fill\" must be a number from 0 to 1";
        config.ads.fill = fill->get<double>();
    }
    if (auto load = section.find("loadSeconds"); load != section.end()) {
        if (!load->is_number() || !(load->get<double>() >= 0.0 && load->get<double>() <= kMaxAdLoadSeconds))
            return "\"ads.loadSeconds\" must be a number of seconds from 0 to 3600";
        config.ads.loadSeconds = load->get<double>();
    }
    if (auto fail = section.find("failDisplay"); fail != section.end()) {
        if (!fail->is_boolean()) return "\"ads.failDisplay\" must be true or false";
        config.ads.failDisplay = fail->get<bool>();
    }
    return {};
}

std::string ParseNotifications(const Json& section, AppConfig& config) {
    if (!section.is_object()) return "\"notifications\" must be an object";
    if (auto error = UnknownKeys(section, {"debugSeconds"}, "\"notifications\""); !error.empty())
        return error;
    if (auto debug = section.find("debugSeconds"); debug != section.end()) {
        // Despite its name the setting is a switch, so a number such as 5 is refused.
        if (!debug->is_boolean()) return "\"notifications.debugSeconds\" must be true or false";
        config.notifications.debugSeconds = debug->get<bool>();
    }
    return {};
}

// The table serves twice: its names are the sections allowed at the top level, and its order is
// the order they are parsed in. With errors in both "remoteConfig" and "ads", the first is
// reported wherever it stands in the file.
const std::vector<std::pair<std::string_view, SectionParser>>& Sections() {
    static const std::vector<std::pair<std::string_view, SectionParser>> sections{
        {"remoteConfig", ParseRemoteConfig},
        {"ads", ParseAds},
        {"notifications", ParseNotifications},
    };
    return sections;
}

AppConfig& CurrentConfig() {
    static AppConfig config;
    return config;
}

}  // namespace

const AppConfig& AppConfig::Current() {
    return CurrentConfig();
}

// Assigns over the one shared object, so references from Current() stay valid and see the new
// values. Nothing here locks, so install before other threads read.
void AppConfig::Install(AppConfig config) {
    CurrentConfig() = std::move(config);
}

namespace {

AppConfigResult ParseConfigText(std::string_view jsonText) {
    // The JSON library keeps the last of two equal keys; a repeated key in a hand-edited file is
    // a mistake either way, so it is named instead of one of its values being dropped.
    std::vector<std::set<std::string>> openObjects;
    std::string repeated;
    auto watchKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        // One set of keys per open object, innermost last: "url" may appear in two different
        // objects, but {"ads": {"fill": 1, "fill": 0}} fails its second insert into the inner set
        // and records "fill".
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end && !openObjects.empty()) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.empty() && parsed.is_string() &&
            !openObjects.back().insert(parsed.get<std::string>()).second && repeated.empty())
            repeated = parsed.get<std::string>();
        // True keeps every parsed value; the callback only observes.
        return true;
    };
    // The false turns exceptions off, so a syntax error comes back as a discarded value, tested
    // next.
    Json json = Json::parse(jsonText, watchKeys, false);
    if (json.is_discarded()) return std::string("not valid JSON");
    if (!repeated.empty()) return "key \"" + repeated + "\" is repeated";
    if (!json.is_object()) return std::string("the configuration must be a JSON object");

    std::vector<std::string_view> known;
    for (const auto& [name, parser] : Sections()) known.push_back(name);
    if (auto error = UnknownKeys(json, known, "the configuration"); !error.empty()) return error;

    // Starts from the defaults, so a missing section keeps its own and {} yields a fully default
    // configuration.
    AppConfig config;
    for (const auto& [name, parser] : Sections()) {
        auto section = json.find(std::string(name));
        if (section == json.end()) continue;
        if (auto error = parser(*section, config); !error.empty()) return error;
    }
    return config;
}

}  // namespace

AppConfigResult ParseAppConfig(std::string_view jsonText) {
    AppConfigResult result = ParseConfigText(jsonText);
    // Keys and values quoted in an error come from the file; the error stays one line.
    if (auto* error = std::get_if<std::string>(&result)) *error = EscapeForTerminal(*error);
    return result;
}

AppConfigResult LoadAppConfig(const std::filesystem::path& file) {
    const std::string where = "config " + EscapeForTerminal(file.string()) + ": ";
    std::error_code ec;
    // With the error code this does not throw; a directory or a path whose status cannot be read
    // also ends here.
    if (!std::filesystem::is_regular_file(file, ec)) return where + "no such file";
    std::string readError;
    const std::optional<std::string> text = ReadFileText(file, kMaxConfigBytes, readError);
    if (!text) return where + readError;
    AppConfigResult result = ParseAppConfig(*text);
    // The message was already escaped by ParseAppConfig and the path above, so they are joined as
    // they are.
    if (auto* error = std::get_if<std::string>(&result)) return where + *error;
    return result;
}

}  // namespace pn
