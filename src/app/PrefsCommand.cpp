// `palettenest prefs dump|set`: reads and writes the settings store of a data directory.
// Dump prints one JSON object, key -> {"type", "value"}; a string holding a stored collection
// also shows it decoded, or why it does not decode, unless --raw. Usage errors print one line
// to standard error and return 2; a store that cannot be written, or read by dump, returns 1.
// Dump changes nothing in the data directory: a damaged settings.db is reported, not replaced.
#include "app/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "foundation/nrbf/Base64.h"
#include "foundation/nrbf/NrbfCollections.h"
#include "platform/DataDir.h"
#include "platform/settings/SettingsStore.h"

namespace pn {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Turns the words after "prefs" into one read or one write of a settings store. Parse only sorts
// the words into PrefsArgs, CheckDumpArgs or CheckSetArgs then judges whether they fit the
// subcommand, and only after that does RunPrefsCommand open the store and hand it to Dump or Set.
// Set depends on that order, since it dereferences values that CheckSetArgs has already proved
// present and parseable. Dump builds its JSON through EntryJson, which adds the decoded form of
// stored collections.
constexpr int kUsageError = 2;
constexpr int kStoreError = 1;

struct PrefsArgs {
    std::string command;
    std::vector<std::string> positional;
    std::optional<std::filesystem::path> dataDir;
    bool raw = false;
    std::optional<std::pair<SettingType, std::string>> value;  // the typed option of set, unparsed
};

int UsageError(const std::string& message) {
    std::cerr << "prefs: " << message << "\n";
    return kUsageError;
}

// Fills ARGS; returns an error message, or empty on success.
std::string Parse(const std::vector<std::string>& words, PrefsArgs& args) {
    if (words.empty()) return "missing subcommand (dump or set)";
    args.command = words[0];
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Advances i past the value, so the loop never looks at that word as an option. A value
        // may therefore begin with a dash: "--int -5" stores "-5", and "--string --raw" stores the
        // text "--raw".
        auto takeValue = [&](std::string& out) -> bool {
            if (i + 1 >= words.size()) return false;
            out = words[++i];
            return true;
        };
        std::string value;
        if (word == "--raw") {
            args.raw = true;
        } else if (word == "--data-dir") {
            if (!takeValue(value)) return "missing value for --data-dir";
            args.dataDir = value;
        } else if (word == "--int" || word == "--float" || word == "--string") {
            if (!takeValue(value)) return "missing value for " + word;
            // A second typed option is refused even when it repeats the same one, so the last
            // value never silently wins.
            if (args.value) return "give only one of --int, --float and --string";
            SettingType type = word == "--int"     ? SettingType::Int
                               : word == "--float" ? SettingType::Float
                                                   : SettingType::String;
            args.value = std::make_pair(type, value);
        } else if (word.rfind("--", 0) == 0) {
            return "unknown option " + word;
        } else {
            // Only a double dash marks an option, so a word such as "-5" standing alone lands here
            // and is judged as a KEY or an extra argument.
            args.positional.push_back(word);
        }
    }
    return {};
}

// A leading "+" is allowed; from_chars takes only "-", so "+" is dropped first, and a sign
// that follows it ("+-5") is refused.
std::string_view WithoutPlus(std::string_view text) {
    if (text.empty() || text.front() != '+') return text;
    text.remove_prefix(1);
    // An empty view is the refusal signal: both parsers reject empty text, so "+" alone and "+-5"
    // fail in the same way.
    return !text.empty() && (text.front() == '-' || text.front() == '+') ? std::string_view() : text;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    text = WithoutPlus(text);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed. "12x" parses as 12 but leaves end at the "x", and
    // 2147483648 sets a range error, so both give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    text = WithoutPlus(text);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan" as floats, so the isfinite test is what keeps them out of
    // the store.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The float as its shortest text reads back, so 0.1f shows as 0.1 rather than 0.10000000149.
double ShortestDouble(float value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the string is cut at result.ptr before strtod reads
    // it.
    return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
}

OrderedJson PrimitiveJson(const nrbf::Primitive& primitive) {
    return std::visit([](const auto& v) { return OrderedJson(v); }, primitive.value);
}

std::string KeyText(const nrbf::Primitive& primitive) {
    OrderedJson key = PrimitiveJson(primitive);
    return key.is_string() ? key.get<std::string>() : key.dump();
}

// Every stored collection text starts with the stream header record, whose first bytes
// (0x00 0x01 ...) read "AA" in Base64; no other stored value looks like that.
bool LooksLikeCollection(const std::string& text) {
    return text.rfind("AA", 0) == 0;
}

void AddDecoded(OrderedJson& entry, const std::string& text) {
    auto bytes = nrbf::DecodeBase64(text);
    if (!bytes) {
        entry["decoded"] = nullptr;
        entry["decodeError"] = "not Base64";
        return;
    }
    auto decoded = nrbf::DecodeCollection(*bytes);
    if (!decoded.value) {
        entry["decoded"] = nullptr;
        entry["decodeError"] = decoded.error;
        return;
    }
    if (const auto* dictionary = std::get_if<nrbf::DecodedDictionary>(&*decoded.value)) {
        OrderedJson map = OrderedJson::object();
        for (const auto& [key, value] : dictionary->entries) map[KeyText(key)] = PrimitiveJson(value);
        entry["decoded"] = std::move(map);
        entry["decodedType"] = "Dictionary<" + std::string(nrbf::PrimitiveTypeKeyword(dictionary->keyType)) +
                               ", " + std::string(nrbf::PrimitiveTypeKeyword(dictionary->valueType)) + ">";
    } else {
        const auto& list = std::get<nrbf::DecodedList>(*decoded.value);
        OrderedJson items = OrderedJson::array();
        for (const auto& item : list.items) items.push_back(PrimitiveJson(item));
        entry["decoded"] = std::move(items);
        entry["decodedType"] = "List<" + std::string(nrbf::PrimitiveTypeKeyword(list.elementType)) + ">";
    }
}

OrderedJson EntryJson(const SettingEntry& setting, bool raw) {
    OrderedJson entry;
    entry["type"] = std::string(SettingTypeName(setting.Type()));
    std::visit(
        [&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                entry["value"] = ShortestDouble(v);
            } else {
                entry["value"] = v;
            }
        },
        setting.value);
    const auto* text = std::get_if<std::string>(&setting.value);
    if (!raw && text && LooksLikeCollection(*text)) AddDecoded(entry, *text);
    return entry;
}

int Dump(const PrefsArgs& args, ISettingsStore& store) {
    OrderedJson all = OrderedJson::object();
    for (const SettingEntry& setting : store.Entries()) all[setting.key] = EntryJson(setting, args.raw);
    // Stored strings are not guaranteed UTF-8; show bad bytes as U+FFFD instead of failing.
    std::cout << all.dump(2, ' ', false, OrderedJson::error_handler_t::replace) << "\n";
    return 0;
}

// Requires arguments that CheckSetArgs accepted: exactly one KEY, a value, and text that parses
// for its type. The number is parsed again here because PrefsArgs keeps only the text.
int Set(const PrefsArgs& args, ISettingsStore& store) {
    const std::string& key = args.positional[0];
    const auto& [type, text] = *args.value;
    bool written = false;
    switch (type) {
        case SettingType::Int:
            written = store.SetInt(key, *ParseInt(text));
            break;
        case SettingType::Float:
            written = store.SetFloat(key, *ParseFloat(text));
            break;
        case SettingType::String:
            written = store.SetString(key, text);
            break;
    }
    if (!written) {
        std::cerr << "prefs: cannot write \"" << key << "\" to the settings store\n";
        return kStoreError;
    }
    return 0;
}

// Arguments are checked before the store is opened, so a typo changes nothing.
std::string CheckDumpArgs(const PrefsArgs& args) {
    if (!args.positional.empty()) return "dump takes no argument: " + args.positional[0];
    if (args.value) return "dump takes no value option";
    return {};
}

// Returns the first problem found, or empty when Set may run. String values have no check of their
// own, so an empty text is accepted as a value.
std::string CheckSetArgs(const PrefsArgs& args) {
    if (args.positional.empty()) return "set needs a KEY";
    if (args.positional.size() > 1) return "set takes one KEY, not also " + args.positional[1];
    if (args.raw) return "--raw is an option of dump";
    if (!args.value) return "set needs a value: --int N, --float X or --string S";
    const auto& [type, text] = *args.value;
    if (type == SettingType::Int && !ParseInt(text)) return "not a 32-bit integer: " + text;
    if (type == SettingType::Float && !ParseFloat(text)) return "not a finite number: " + text;
    return {};
}

}  // namespace

int RunPrefsCommand(const std::vector<std::string>& words) {
    PrefsArgs args;
    if (std::string parseError = Parse(words, args); !parseError.empty()) return UsageError(parseError);
    if (args.command != "dump" && args.command != "set")
        return UsageError("unknown subcommand " + args.command);
    std::string error = args.command == "dump" ? CheckDumpArgs(args) : CheckSetArgs(args);
    if (!error.empty()) return UsageError(error);
    std::error_code ec;
    if (args.dataDir && !std::filesystem::is_directory(*args.dataDir, ec)) {
        return UsageError("no data directory at " + args.dataDir->string());
    }
    if (args.command == "dump") {
        // A read-only command: the data directory stays exactly as it is, damaged file included.
        SettingsRead read = ReadSettingsStore(ResolveDataDir(args.dataDir));
        if (!read.store) {
            std::cerr << "prefs: " << read.error << "\n";
            return kStoreError;
        }
        return Dump(args, *read.store);
    }
    std::unique_ptr<ISettingsStore> store = OpenSettingsStore(ResolveDataDir(args.dataDir));
    if (!store->IsPersistent()) {
        std::cerr << "prefs: the settings store cannot be opened\n";
        return kStoreError;
    }
    return Set(args, *store);
}

}  // namespace pn
