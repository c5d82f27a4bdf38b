// Reading UI pictures and templates from the content pack.
#include "platform/ui/UiArt.h"

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "platform/ContentFile.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

// As for the pack's other pictures.
constexpr uintmax_t kMaxUiPictureBytes = 8 << 20;

// What the functions below share. A name enters sources only after a good read; failed only
// silences repeated log lines, so a picture that could not be read is tried again at its next use.
struct UiArtStore {
    std::filesystem::path packDir;                            // empty: DefaultAssetsDir()
    std::map<std::string, std::string, std::less<>> sources;  // SVG text by name, once read
    std::set<std::string, std::less<>> failed;                // names whose failure was logged
};

UiArtStore& ArtState() {
    static UiArtStore state;
    return state;
}

std::filesystem::path ArtPackDir() {
    const UiArtStore& state = ArtState();
    return state.packDir.empty() ? DefaultAssetsDir() : state.packDir;
}

// Stands in wherever a picture cannot be made, so callers get a picture to place and need no null
// check for a bad file.
PictureRef BlankPicture(std::string_view name) {
    return Picture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)",
                            "blank " + std::string(name));
}

// The insert succeeds only the first time, so a name logs one line whatever goes wrong with it
// later: after a failed read, a failed fill of the same template stays silent.
void ReportArtOnce(std::string_view name, const std::string& line) {
    if (ArtState().failed.insert(std::string(name)).second) Log::Error(line);
}

// NAME's SVG text, read on first use; null when it cannot be read (logged once).
const std::string* ArtSource(std::string_view name) {
    UiArtStore& state = ArtState();
    // The store's transparent comparator lets this look up a string_view without building a string
    // on each use.
    if (const auto it = state.sources.find(name); it != state.sources.end()) return &it->second;
    const std::filesystem::path packDir = ArtPackDir();
    std::error_code ec;
    // The error code overload reports trouble without throwing. The link itself is examined, not
    // its target, so a dangling ui link counts as present and its pictures then fail one by one.
    if (!std::filesystem::exists(std::filesystem::symlink_status(packDir / "ui", ec))) {
        // One line for the whole folder rather than one for each of its pictures.
        ReportArtOnce("", "content pack " + packDir.string() + " has no ui folder; UI pictures are blank");
        return nullptr;
    }
    const std::filesystem::path file = UiArtFile(packDir, name);
    ContentFileRead read = ReadContentFile(file, {packDir, kMaxUiPictureBytes});
    if (!read.Ok()) {
        ReportArtOnce(name, "UI picture " + file.string() + " " + read.error + "; a blank one is shown");
        return nullptr;
    }
    // Map nodes stay put when others are added, so the pointer holds until UseUiArtPack replaces
    // the store.
    return &state.sources.emplace(std::string(name), std::move(read.bytes)).first->second;
}

}  // namespace

// A name may hold a subfolder: "ads/badge" gives ui/ads/badge.svg under the pack.
std::filesystem::path UiArtFile(const std::filesystem::path& packDir, std::string_view name) {
    return packDir / "ui" / (std::string(name) + ".svg");
}

PictureRef UiPicture(UiArtName name) {
    // A new picture for each use, as each is rasterised at the size it is first drawn: one
    // shared by a small icon and a large one would draw both from one texture.
    const std::string* source = ArtSource(name.Name());
    if (!source) return BlankPicture(name.Name());
    return Picture::FromSvg(*source, UiArtFile(ArtPackDir(), name.Name()).string());
}

// Checks the parameters before reading the file, then fills the cached template into a new string,
// so the same source can be filled again with other values.
PictureRef UiTemplatePicture(UiArtName name, const PlaceholderValues& values) {
    // The lookup cannot give null: a UiArtName is checked at compile time against the same list.
    const PlaceholderValues declared = UiArtSample(*FindUiArtPiece(name.Name()));
    // Equal counts and every listed name present mean the two sets of names are the same; the
    // values are not compared. A pill given width, height and fill but no edge has 3 against 4 and
    // comes out blank.
    bool same = declared.size() == values.size();
    for (const auto& [parameter, sample] : declared) same = same && values.count(parameter);
    if (!same) {
        ReportArtOnce(name.Name(), "UI picture template " + std::string(name.Name()) +
                                       " is asked for with other parameters than its listed ones");
        return BlankPicture(name.Name());
    }
    const std::string* source = ArtSource(name.Name());
    if (!source) return BlankPicture(name.Name());
    FilledText filled = FillPlaceholders(*source, values);
    if (!filled.Ok()) {
        ReportArtOnce(name.Name(), "UI picture template " + UiArtFile(ArtPackDir(), name.Name()).string() +
                                       ": " + filled.error + "; a blank one is shown");
        return BlankPicture(name.Name());
    }
    return Picture::FromSvg(std::move(filled.text), UiArtFile(ArtPackDir(), name.Name()).string());
}

// Shifting drops the alpha byte: 0x5BBF7AFF becomes 0x5BBF7A, written "#5BBF7A". At most 24 bits
// remain, so '#', six digits and the terminator exactly fill the 8 chars.
std::string SvgColour(uint32_t rgba) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgba >> 8));
    return text;
}

PlaceholderValues UiArtSample(const UiArtPiece& piece) {
    PlaceholderValues values;
    std::istringstream words{std::string(piece.sample)};
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        // Splits at the first '=': "size=280" gives size the value 280. A word without one becomes
        // a name with an empty value. Words end at white space, so a sample value cannot contain
        // any.
        values[word.substr(0, equals)] = equals == std::string::npos ? "" : word.substr(equals + 1);
    }
    return values;
}

// Replaces the whole store, so sources are read afresh from the new pack and a failure logged
// before can be logged again.
void UseUiArtPack(std::filesystem::path packDir) {
    ArtState() = UiArtStore{std::move(packDir), {}, {}};
}

PictureRef UiRoundedBox(int width, int height, std::string_view fill, std::string_view edge, int radius) {
    // These names must match the sample list of rounded_box in kUiArtPieces exactly; adding a
    // parameter on one side alone turns every such box blank.
    return UiTemplatePicture("rounded_box", {{"width", std::to_string(width)},
                                             {"height", std::to_string(height)},
                                             {"radius", std::to_string(radius)},
                                             {"fill", std::string(fill)},
                                             {"edge", std::string(edge)}});
}

PictureRef UiPill(int width, int height, std::string_view fill, std::string_view edge) {
    return UiTemplatePicture("pill", {{"width", std::to_string(width)},
                                      {"height", std::to_string(height)},
                                      {"fill", std::string(fill)},
                                      {"edge", std::string(edge)}});
}

}  // namespace pn
