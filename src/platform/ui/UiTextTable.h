// The one table of UI texts: every text a screen shows, in English and Japanese, read from
// the content pack's ui/texts.json. Each entry also records where it is shown (its label's
// object, that label's rectangle, font size and weight) and sample values for its
// placeholders, so the content check can lay it out as the screen does and prove it fits.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Placeholders.h"

namespace pn {

// A label that shows the text: the scene object's name, its rectangle and its look.
struct UiTextBox {
    std::string label;
    float width = 0;
    float height = 0;
    float fontSize = 0;
    // The least size the label's shrink-to-fit may take the text to: where a screen shrinks a
    // text today, the table says how far. Without it, the text must fit at its size.
    float minFontSize = 0;
    bool bold = false;
};

struct UiTextEntry {
    std::string en;
    std::string ja;
    PlaceholderValues sample;  // the widest values each placeholder is shown with
    std::vector<UiTextBox> boxes;

    const std::string& In(bool japanese) const { return japanese ? ja : en; }
};

struct UiTextTable {
    std::map<std::string, UiTextEntry, std::less<>> entries;
    std::string error;  // empty when the table was read; otherwise the file and what is wrong

    bool Ok() const { return error.empty(); }
};

// The table in JSON text; SOURCE names the file in the error. Refuses unknown fields, an
// empty text, a box without a positive size, and placeholders that the two languages do not
// share or that have no sample.
UiTextTable ParseUiTextTable(std::string_view json, const std::string& source);
// PACK_DIR/ui/texts.json, read through the content pack's guarded reader.
UiTextTable LoadUiTextTable(const std::filesystem::path& packDir);
std::filesystem::path UiTextTableFile(const std::filesystem::path& packDir);

}  // namespace pn
