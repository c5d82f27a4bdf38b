// The content pack's strict JSON readers.
#include "foundation/StrictJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/RectTransform.h"

namespace pn::strict_json {

namespace fs = std::filesystem;

// Never returns. Callers use the value right after their check, so the throw is what stops them.
// An empty WHERE, the root of the file, leaves out the quoted place.
void Fail(const std::string& where, const std::string& what) {
    throw ContentError(where.empty() ? what : "'" + where + "' " + what);
}

// Builds the place shown in errors: "items[2]" and "size" give "items[2].size", while an empty
// parent gives the bare key.
std::string Join(const std::string& parent, const std::string& key) {
    return parent.empty() ? key : parent + "." + key;
}

std::string Index(const std::string& parent, size_t i) {
    return parent + "[" + std::to_string(i) + "]";
}

// The reference points into OBJECT, which must outlive it. A value that is not an object has no
// members to find, so it also ends in "is missing".
const json& Member(const json& object, const std::string& where, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) Fail(Join(where, key), "is missing");
    return *it;
}

// Null means the key is absent. A key written with the value null still gives a pointer, to a JSON
// null.
const json* OptionalMember(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Rejects unknown keys, so a misspelt one is reported. Absent keys pass here; Member catches the
// required ones.
void ExpectObject(const json& value, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!value.is_object()) Fail(where, "must be an object");
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* k) { return key == k; }))
            Fail(Join(where, key), "is not a known key");
    }
}

float Number(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "must be a number");
    // The range is tested on the double, before narrowing to float; 1e7 itself still passes.
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e7) Fail(where, "must be a finite number of canvas size");
    return static_cast<float>(d);
}

int WholeNumber(const json& value, const std::string& where, int min, int max) {
    // The type test comes first because get would throw the library's own exception on a text. 3.0
    // is refused, being parsed as a floating-point number.
    if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max)
        Fail(where, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<int>(value.get<long long>());
}

Vec2 CanvasPoint(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) Fail(where, "must be a point [x, y]");
    const float x = Number(value[0], Index(where, 0));
    const float y = Number(value[1], Index(where, 1));
    if (x < 0 || x > kCanvasSize.x || y < 0 || y > kCanvasSize.y)
        Fail(where, "lies outside the 1080 x 1920 canvas");
    // Flips y after the range check, so errors concern the authored point: on a canvas 1920 high,
    // y 200 becomes 1720.
    return {x, kCanvasSize.y - y};
}

std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "must be a text");
    std::string text = value.get<std::string>();
    // True for an empty text as well as for one of only spaces. The unsigned char matters, as
    // isspace is undefined for negative values.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }))
        Fail(where, "must not be empty");
    return text;
}

fs::path AssetFile(const json& value, const std::string& where, const fs::path& folder,
                   const std::string& folderWord, const FileRule& rule) {
    const std::string name = Text(value, where);
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name())
        Fail(where, "must be a path relative to the " + folderWord);
    // Compares whole path parts, so "a..b.png" passes while "x/../b.png" is refused even though it
    // would stay inside.
    for (const auto& part : relative)
        if (part == "..") Fail(where, "must stay inside the " + folderWord);
    const fs::path full = folder / relative;
    const std::string problem = CheckContentFile(full, rule);
    // Matches the exact wording CheckContentFile returns; if that changes, the error falls through
    // to the general message below.
    if (problem == "does not exist") Fail(where, "names a file that does not exist: " + name);
    if (!problem.empty()) Fail(where, "names " + name + ", which " + problem);
    return full;
}

json ReadFile(const fs::path& file, const FileRule& rule) {
    const ContentFileRead read = ReadContentFile(file, rule);
    if (!read.Ok()) throw ContentError(read.error == "does not exist" ? "cannot be read" : read.error);
    try {
        return json::parse(read.bytes);
    } catch (const json::exception& e) {  // a number out of range as much as a syntax error
        // Rethrown as ContentError, so callers handle one exception type for unreadable and
        // malformed files.
        throw ContentError(std::string("not valid JSON (") + e.what() + ")");
    }
}

}  // namespace pn::strict_json
