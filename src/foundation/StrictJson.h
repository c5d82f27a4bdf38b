// Strict readers for the content pack's JSON files: every key known, every value of the
// expected kind, every path inside its folder. A problem is thrown as a ContentError
// naming the key ("'pictures.before' must stay inside the stage folder"); the file's
// loader turns it into one error line naming the file.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/ContentFile.h"
#include "platform/engine/Math.h"

namespace pn::strict_json {

using nlohmann::json;

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what);
std::string Join(const std::string& parent, const std::string& key);
std::string Index(const std::string& parent, size_t i);

const json& Member(const json& object, const std::string& where, const char* key);
const json* OptionalMember(const json& object, const char* key);
void ExpectObject(const json& value, const std::string& where, std::initializer_list<const char*> allowed);

// A finite number of canvas size (within +-1e7).
float Number(const json& value, const std::string& where);
// A whole number within MIN..MAX.
int WholeNumber(const json& value, const std::string& where, int min, int max);
// A picture-coordinate point [x, y] on the 1080 x 1920 canvas, returned in world units (y up).
Vec2 CanvasPoint(const json& value, const std::string& where);
// A text that is not blank.
std::string Text(const json& value, const std::string& where);

// Where a content file must be and how large it may be (see platform/ContentFile.h).
using FileRule = ContentFileRule;

// A file inside FOLDER (FOLDER_WORD names it in messages, as in "the stage folder").
std::filesystem::path AssetFile(const json& value, const std::string& where,
                                const std::filesystem::path& folder, const std::string& folderWord,
                                const FileRule& rule = {});

// FILE parsed; a file that breaks RULE, cannot be read or is not JSON throws a ContentError
// saying so.
json ReadFile(const std::filesystem::path& file, const FileRule& rule = {});

}  // namespace pn::strict_json
