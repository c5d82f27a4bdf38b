// Proving the ui folder's texts and pictures.
#include "app/UiPackProof.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "platform/ContentFile.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureRaster.h"
#include "platform/render/TextFonts.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/UiTextTable.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

// As for the pack's other pictures.
constexpr uintmax_t kMaxUiArtBytes = 8 << 20;

// The result has at least one line, even for empty text, so callers may use front(). A closing
// line break adds an empty last line, which counts towards the height. The views point into TEXT,
// which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const size_t nl = text.find('\n');
        lines.push_back(text.substr(0, nl));
        if (nl == std::string_view::npos) return lines;
        text.remove_prefix(nl + 1);
    }
}

// TEXT with its line breaks written as \n, so a problem stays one line.
std::string OneLine(std::string_view text) {
    const std::vector<std::string_view> parts = SplitLines(text);
    std::string line(parts.front());
    for (size_t i = 1; i < parts.size(); ++i) line += "\\n" + std::string(parts[i]);
    return line;
}

std::string Whole(float value) {
    return std::to_string(static_cast<int>(std::lround(value)));
}

// Why TEXT does not fit BOX as the label lays it out: the widest line and the lines' block
// within the rectangle at the least size the box allows (its own size unless it says how far
// the label may shrink it); empty when it fits.
std::string MisfitIn(TextFonts& fonts, const std::string& text, const UiTextBox& box) {
    // Fonts are measured at whole pixel sizes, so the least size is rounded and kept at 1 or more:
    // 13.5 is measured at 14, and 0.3 at 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(box.minFontSize)));
    const std::vector<std::string_view> lines = SplitLines(text);
    int widest = 0;
    for (std::string_view line : lines)
        widest = std::max(widest, fonts.Measure(line, pixelSize, box.bold).width);
    const int lineHeight = fonts.LineHeight(pixelSize, box.bold);
    // Three lines of height 20 need 60, so a box 50 high is refused even when each line is narrow
    // enough.
    const int blockHeight = lineHeight * static_cast<int>(lines.size());
    const std::string shrunk = box.minFontSize < box.fontSize
                                   ? " (its size " + Whole(box.fontSize) + " shrunk as far as it may)"
                                   : "";
    const std::string look =
        " at " + Whole(box.minFontSize) + (box.bold ? " bold" : "") + shrunk + "; its label " + box.label;
    // Width is tested first, so a text both too wide and too high is reported for its width alone.
    if (widest > box.width)
        return "is " + std::to_string(widest) + " wide" + look + " holds " + Whole(box.width);
    if (blockHeight > box.height)
        return "is " + std::to_string(blockHeight) + " high" + look + " holds " + Whole(box.height);
    return "";
}

// The first character of TEXT's lines that a font of BOXES' weights cannot draw, as "U+XXXX".
std::string MissingGlyph(TextFonts& fonts, const std::string& text, const std::vector<UiTextBox>& boxes) {
    // A character must exist in the font of each box's weight: one that the regular font has but
    // the bold one lacks is still reported if a box is bold. With no boxes nothing is tested.
    for (std::string_view line : SplitLines(text))
        for (const UiTextBox& box : boxes)
            if (const auto missing = fonts.FirstMissingGlyph(line, box.bold)) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*missing));
                return code;
            }
    return "";
}

// Compares the table with the game's key list in both directions, then tries each known text in
// both languages. A table that does not load gives one problem and ends the text check, as its
// entries cannot be judged.
void ProveTexts(const fs::path& packDir, TextFonts& fonts, std::vector<std::string>& problems) {
    const UiTextTable table = LoadUiTextTable(packDir);
    if (!table.Ok()) {
        problems.push_back(table.error);
        return;
    }
    for (std::string_view key : kUiTextKeys)
        if (!table.entries.count(key))
            problems.push_back("text \"" + std::string(key) +
                               "\" is shown by the game but not in ui/texts.json");
    for (const auto& [key, entry] : table.entries) {
        const std::string name = "text \"" + key + "\"";
        if (!IsUiTextKey(key)) {
            problems.push_back(name + " is not one the game shows (a misspelt or stale key?)");
            continue;
        }
        for (const bool japanese : {false, true}) {
            const std::string what = name + (japanese ? " (ja)" : " (en)");
            // The sample values go in first, so that the glyphs and sizes tested are those of a
            // filled text and not of its {name} marks. A text that cannot be filled, or has a
            // missing glyph, is reported for that and not measured; the other language is still
            // tried.
            const FilledText sample = FillPlaceholders(entry.In(japanese), entry.sample);
            if (!sample.Ok()) {
                problems.push_back(what + ": " + sample.error);
                continue;
            }
            if (const std::string missing = MissingGlyph(fonts, sample.text, entry.boxes); !missing.empty()) {
                problems.push_back(what + " uses a character no UI font has (" + missing + ")");
                continue;
            }
            // Each box is judged separately, so a text shown in two labels can give two problems.
            for (const UiTextBox& box : entry.boxes)
                if (const std::string misfit = MisfitIn(fonts, sample.text, box); !misfit.empty())
                    problems.push_back(what + " \"" + OneLine(sample.text) + "\" " + misfit);
        }
    }
}

// Why PIECE's file is not a sound picture; empty when it is.
std::string PictureProblem(const fs::path& packDir, const UiArtPiece& piece) {
    ContentFileRead read = ReadContentFile(UiArtFile(packDir, piece.name), {packDir, kMaxUiArtBytes});
    if (!read.Ok()) return read.error;
    std::string svg = std::move(read.bytes);
    // Only a piece with a sample is treated as a template; the others go to the decoder exactly as
    // read.
    if (!piece.sample.empty()) {
        const PlaceholderValues sample = UiArtSample(piece);
        std::string error;
        // Names are compared with the sample before filling, so the message can say which one the
        // game does not know. The call also sets error, which is looked at after the loop; an
        // unknown name is therefore reported ahead of it.
        for (const std::string& name : PlaceholderNames(svg, error))
            if (!sample.count(name))
                return "has the placeholder {" + name + "}, which the game does not fill";
        if (!error.empty()) return error;
        FilledText filled = FillPlaceholders(svg, sample);
        if (!filled.Ok()) return filled.error;
        svg = std::move(filled.text);
    }
    const PictureRef picture = Picture::FromSvg(std::move(svg), std::string(piece.name));
    const Vec2 size = picture->NaturalSize();
    // The blank test runs only on a picture with a positive width and height; any other already
    // has its answer.
    std::string why =
        size.x > 0 && size.y > 0 ? BlankPictureProblem(*picture) : "cannot be decoded or has no size";
    // The sample is named because the fault may show only with those values filled in.
    if (!why.empty() && !piece.sample.empty()) why += " (filled with " + std::string(piece.sample) + ")";
    return why;
}

// Proves the listed pictures first, collecting their paths, then walks the folder for .svg files
// outside that list. The second pass depends on the first having filled the set.
void ProvePictures(const fs::path& packDir, std::vector<std::string>& problems) {
    std::set<fs::path> listed;
    for (const UiArtPiece& piece : kUiArtPieces) {
        const fs::path file = UiArtFile(packDir, piece.name);
        // Both sides are normalized by spelling alone, so ui/./a.svg and ui/a.svg count as the
        // same file. The disk is not consulted, and a listed file that is missing still enters the
        // set.
        listed.insert(file.lexically_normal());
        if (const std::string why = PictureProblem(packDir, piece); !why.empty())
            problems.push_back("UI picture " + file.string() + " " + why);
    }
    std::error_code ec;
    // Advanced with increment(ec) because ++ would throw on a folder that cannot be read; here an
    // error ends the walk.
    for (auto it = fs::recursive_directory_iterator(packDir / "ui", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".svg" && !listed.count(it->path().lexically_normal()))
            problems.push_back("UI picture " + it->path().string() + " is not one the game shows");
}

}  // namespace

UiPackReport ProveUiPack(const fs::path& packDir, TextFonts& fonts) {
    UiPackReport report;
    std::error_code ec;
    // symlink_status does not follow links, so a ui link that points nowhere still counts as
    // present and is proved. With no ui entry at all, the report comes back with no problems
    // added.
    if (!fs::exists(fs::symlink_status(packDir / "ui", ec))) return report;
    ProveTexts(packDir, fonts, report.problems);
    ProvePictures(packDir, report.problems);
    // These are the sizes of the game's own lists, set whether or not problems were found, so they
    // do not tell how many pieces passed.
    report.texts = kUiTextKeys.size();
    report.pictures = kUiArtPieces.size();
    return report;
}

}  // namespace pn
