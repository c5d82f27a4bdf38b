// Reading the UI text table strictly.
#include "platform/ui/UiTextTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/ContentFile.h"
#include "platform/render/Utf8.h"

namespace pn {
namespace {

using nlohmann::json;

// A table of a few kilobytes; anything near this is not one.
constexpr uintmax_t kMaxUiTextTableBytes = 1 << 20;

// Throws std::runtime_error naming what is wrong; the caller adds the key.
void RefuseUnknownFields(const json& object, std::initializer_list<std::string_view> known) {
    // Without this a misspelt optional field would pass unnoticed: "minsize" would be ignored and
    // the box would take its size as the minimum.
    for (const auto& [name, value] : object.items())
        if (std::find(known.begin(), known.end(), name) == known.end())
            throw std::runtime_error("unknown field \"" + name + "\"");
}

std::string ReadText(const json& entry, const char* language) {
    const auto it = entry.find(language);
    if (it == entry.end() || !it->is_string())
        throw std::runtime_error(std::string(language) + " is missing");
    const std::string text = it->get<std::string>();
    if (text.empty()) throw std::runtime_error(std::string(language) + " is empty");
    if (!IsValidUtf8(text)) throw std::runtime_error(std::string(language) + " is not valid UTF-8");
    return text;
}

float ReadPositive(const json& box, const char* field) {
    const auto it = box.find(field);
    // The type is tested before get, which would otherwise throw the library's own message for a
    // string. 0 is refused and 10000 accepted.
    if (it == box.end() || !it->is_number() || it->get<double>() <= 0 || it->get<double>() > 10000)
        throw std::runtime_error(std::string("a box's ") + field + " is not a number from above 0 to 10000");
    return it->get<float>();
}

// Reads the label before the measures so that later messages can name the box. minSize is the one
// optional field.
UiTextBox ReadBox(const json& box) {
    if (!box.is_object()) throw std::runtime_error("a box is not an object");
    RefuseUnknownFields(box, {"label", "width", "height", "size", "minSize", "bold"});
    UiTextBox read;
    const auto label = box.find("label");
    if (label == box.end() || !label->is_string() || label->get<std::string>().empty())
        throw std::runtime_error("a box names no label");
    read.label = label->get<std::string>();
    read.width = ReadPositive(box, "width");
    read.height = ReadPositive(box, "height");
    read.fontSize = ReadPositive(box, "size");
    // Without minSize the minimum equals the size, so a box of size 48 gets 48 for both. The test
    // below accepts equal values and refuses only a larger minimum.
    read.minFontSize = box.contains("minSize") ? ReadPositive(box, "minSize") : read.fontSize;
    if (read.minFontSize > read.fontSize)
        throw std::runtime_error("box " + read.label + ": minSize is above its size");
    const auto bold = box.find("bold");
    if (bold == box.end() || !bold->is_boolean())
        throw std::runtime_error("box " + read.label + ": bold is not true or false");
    read.bold = bold->get<bool>();
    return read;
}

// The placeholders of TEXT, which must all have samples.
std::set<std::string> SampledPlaceholders(const std::string& text, const char* language,
                                          const PlaceholderValues& sample) {
    std::string error;
    const std::vector<std::string> names = PlaceholderNames(text, error);
    if (!error.empty()) throw std::runtime_error(std::string(language) + ": " + error);
    for (const std::string& name : names)
        if (!sample.count(name))
            throw std::runtime_error(std::string(language) + ": placeholder {" + name + "} has no sample");
    // A set drops order and repeats, so the two languages may place the same placeholders
    // differently or use one twice.
    return {names.begin(), names.end()};
}

// Reads both texts and the samples first, since the placeholder checks compare them with each
// other; the boxes come last. The first problem throws, and ParseUiTextTable adds the key to the
// message.
UiTextEntry ReadEntry(const json& entry) {
    if (!entry.is_object()) throw std::runtime_error("is not an object");
    RefuseUnknownFields(entry, {"en", "ja", "sample", "boxes"});
    UiTextEntry read;
    read.en = ReadText(entry, "en");
    read.ja = ReadText(entry, "ja");
    // The sample may be left out when neither text has a placeholder; otherwise
    // SampledPlaceholders throws for the first name without one.
    if (const auto sample = entry.find("sample"); sample != entry.end()) {
        if (!sample->is_object()) throw std::runtime_error("sample is not an object");
        for (const auto& [name, value] : sample->items()) {
            if (!value.is_string()) throw std::runtime_error("sample " + name + " is not a string");
            read.sample[name] = value.get<std::string>();
        }
    }
    const std::set<std::string> en = SampledPlaceholders(read.en, "en", read.sample);
    const std::set<std::string> ja = SampledPlaceholders(read.ja, "ja", read.sample);
    // Example: "{a} of {b}" in en passes with "{b} / {a}" in ja, but not with "{a}" alone.
    if (en != ja) throw std::runtime_error("en and ja do not use the same placeholders");
    // The reverse of the check in SampledPlaceholders: together they make the sample names exactly
    // the placeholders. Looking in en is enough, as ja was just found equal.
    for (const auto& [name, value] : read.sample)
        if (!en.count(name)) throw std::runtime_error("sample " + name + " fills no placeholder");
    const auto boxes = entry.find("boxes");
    // An empty array is refused like a missing one, so an entry that is accepted has at least one
    // box.
    if (boxes == entry.end() || !boxes->is_array() || boxes->empty())
        throw std::runtime_error("names no box that shows it");
    for (const json& box : *boxes) read.boxes.push_back(ReadBox(box));
    return read;
}

}  // namespace

// Gives either every entry or none: on any problem the entries are empty and error says why.
// SOURCE only prefixes the messages.
UiTextTable ParseUiTextTable(std::string_view text, const std::string& source) {
    UiTextTable table;
    // The false turns off parse exceptions, so malformed text comes back as a discarded value,
    // tested next. Valid JSON of another kind, such as an array, is refused there too.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        table.error = source + ": not a JSON object";
        return table;
    }
    for (const auto& [key, entry] : document.items()) {
        // The try sits inside the loop so that the message can name the key being read.
        try {
            table.entries[key] = ReadEntry(entry);
        } catch (const std::exception& e) {
            // Entries read before the bad one are dropped, so a caller cannot go on with half a
            // table.
            table.entries.clear();
            table.error = source + ": text \"" + key + "\": " + e.what();
            return table;
        }
    }
    return table;
}

std::filesystem::path UiTextTableFile(const std::filesystem::path& packDir) {
    return packDir / "ui" / "texts.json";
}

// A file that cannot be read is reported in the table's error, as a parse failure is, so callers
// have one place to check. The size limit and the pack folder go to ReadContentFile with the path.
UiTextTable LoadUiTextTable(const std::filesystem::path& packDir) {
    const std::filesystem::path file = UiTextTableFile(packDir);
    const ContentFileRead read = ReadContentFile(file, {packDir, kMaxUiTextTableBytes});
    if (!read.Ok()) {
        UiTextTable table;
        table.error = file.string() + " " + read.error;
        return table;
    }
    return ParseUiTextTable(read.bytes, file.string());
}

}  // namespace pn
