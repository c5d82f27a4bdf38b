// Skin file reader: a strict schema, so a typo is reported by name.
#include "skins/content/SkinPack.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <set>
#include <stdexcept>

#include "platform/ContentFile.h"

namespace pn {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Turns the content pack's skin list into SkinImageSet records, or into one error text.
// LoadSkinPack hands each list entry to ReadSkin, which passes its fields on to the smaller
// readers, along with a path such as skins[2].stroke.width. Fail throws with that path, so the
// first problem ends the load, and LoadSkinPack turns the exception into the error and empties the
// rest of the result. ExpectKeys must run on an object before its fields are looked up, since
// operator[] on a const json does not check for a missing key.
struct SkinFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw SkinFileError(where.empty() ? what : "'" + where + "' " + what);
}

// Looks for unknown keys before missing ones, so a misspelt "widht" is reported under that
// spelling and not as a missing "width".
void ExpectKeys(const json& value, const std::string& where, std::initializer_list<const char*> allowed) {
    if (!value.is_object()) Fail(where, "must be an object");
    for (const auto& item : value.items()) {
        bool known = false;
        for (const char* key : allowed) known = known || item.key() == key;
        if (!known) Fail(where + "." + item.key(), "is not a known key");
    }
    for (const char* key : allowed)
        if (!value.contains(key)) Fail(where + "." + key, "is missing");
}

// "#RRGGBB" or "#RRGGBBAA".
Color ParseColor(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "must be a colour text \"#RRGGBB\"");
    const std::string text = value.get<std::string>();
    // Only 6 or 8 hex digits after the # get through, so std::stoul below can neither throw nor
    // exceed 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        Fail(where, "must be a colour text \"#RRGGBB\"");
    uint32_t rgba = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    // Without an alpha part the colour is made opaque: "#3D3447" is read as 0x3D3447 and becomes
    // 0x3D3447FF.
    if (text.size() == 7) rgba = (rgba << 8) | 0xFF;
    return Color::FromHex(rgba);
}

PictureRef ReadPicture(const fs::path& dir, const ContentFileRule& rule, const json& value,
                       const std::string& where, std::vector<fs::path>& files) {
    if (!value.is_string() || value.get<std::string>().empty()) Fail(where, "must be a file name");
    const fs::path name = value.get<std::string>();
    // Pictures live beside the skin file; a path out of the folder is refused.
    if (name.is_absolute() || name.has_parent_path()) Fail(where, "must name a file in the skins folder");
    const fs::path file = dir / name;
    ContentFileRead read = ReadContentFile(file, rule);
    if (!read.Ok()) Fail(where, "names " + file.string() + ", which " + read.error);
    // Noted only once the file has been read, so the list holds no picture that failed to load.
    files.push_back(file);
    return Picture::FromBytes(std::move(read.bytes), file.string());
}

SkinImageSet ReadSkin(const fs::path& dir, const ContentFileRule& rule, const json& value,
                      const std::string& where, std::vector<fs::path>& files) {
    // The Japanese name is optional; without it Japanese players see the name.
    json required = value;
    // Erases from a copy, so the name can still be read from value further down. The object test
    // matters because erase throws a json exception on other types, which would be reported as
    // invalid JSON instead of by the entry's path.
    if (required.is_object()) required.erase("nameJa");
    ExpectKeys(required, where, {"id", "name", "stroke", "pictures"});
    SkinImageSet skin;
    const json& id = value["id"];
    // The range is checked in 64 bits before the cast, so 3000000000 is refused instead of
    // wrapping to a negative id.
    if (!id.is_number_integer() || id.get<int64_t>() < 0 || id.get<int64_t>() > INT32_MAX)
        Fail(where + ".id", "must be a whole number from 0 up");
    skin.Id = static_cast<int32_t>(id.get<int64_t>());
    if (!value["name"].is_string() || value["name"].get<std::string>().empty())
        Fail(where + ".name", "must be a text");
    skin.Name = value["name"].get<std::string>();
    // A name that is present but empty is refused, so an empty NameJa can only mean that none was
    // given, which is what DisplayName relies on.
    if (value.contains("nameJa")) {
        if (!value["nameJa"].is_string() || value["nameJa"].get<std::string>().empty())
            Fail(where + ".nameJa", "must be a text");
        skin.NameJa = value["nameJa"].get<std::string>();
    }
    const json& stroke = value["stroke"];
    ExpectKeys(stroke, where + ".stroke", {"color", "width"});
    skin.StrokeColor = ParseColor(stroke["color"], where + ".stroke.color");
    // Both ends are allowed: 4 and 80 pass, 3.9 does not. The type test comes first because
    // get<double> throws on a text.
    if (!stroke["width"].is_number() || stroke["width"].get<double>() < 4 ||
        stroke["width"].get<double>() > 80)
        Fail(where + ".stroke.width", "must be a number from 4 to 80");
    skin.StrokeWidth = stroke["width"].get<float>();
    const json& pictures = value["pictures"];
    ExpectKeys(pictures, where + ".pictures", {"worn", "icon", "gift"});
    skin.Applyed = ReadPicture(dir, rule, pictures["worn"], where + ".pictures.worn", files);
    skin.CollectionIcon = ReadPicture(dir, rule, pictures["icon"], where + ".pictures.icon", files);
    skin.GiftPageSprite = ReadPicture(dir, rule, pictures["gift"], where + ".pictures.gift", files);
    return skin;
}

}  // namespace

SkinPackLoad LoadSkinPack(const fs::path& assetsDir) {
    const fs::path dir = assetsDir / "skins";
    const fs::path file = dir / SKIN_FILE_NAME;
    SkinPackLoad load;
    const ContentFileRead text = ReadContentFile(file, {assetsDir, MAX_SKIN_FILE_BYTES});
    if (!text.Ok()) {
        // Compares with the reader's exact wording; if that wording changes, a missing file falls
        // through to the general message.
        load.error =
            file.string() + (text.error == "does not exist" ? ": cannot be read" : ": " + text.error);
        return load;
    }
    const ContentFileRule pictureRule{assetsDir, MAX_SKIN_PICTURE_BYTES};
    try {
        const json document = json::parse(text.bytes);
        ExpectKeys(document, "", {"skins"});
        const json& list = document["skins"];
        if (!list.is_array()) Fail("skins", "must be a list");
        if (list.empty()) Fail("skins", "must hold at least one skin");
        std::set<int32_t> ids;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "skins[" + std::to_string(i) + "]";
            SkinImageSet skin = ReadSkin(dir, pictureRule, list[i], where, load.pictureFiles);
            // Runs after the whole entry has been read, so a faulty field or picture in a repeated
            // skin is reported before the repeated id.
            if (!ids.insert(skin.Id).second) Fail(where + ".id", "repeats id " + std::to_string(skin.Id));
            load.skins.push_back(std::move(skin));
        }
    } catch (const json::exception& e) {
        // Drops the skins and picture paths gathered before the failure, so an error never comes
        // with half a catalogue.
        load = {};
        load.error = file.string() + ": not valid JSON (" + e.what() + ")";
    } catch (const SkinFileError& e) {
        load = {};
        load.error = file.string() + ": " + e.what();
    }
    return load;
}

}  // namespace pn
