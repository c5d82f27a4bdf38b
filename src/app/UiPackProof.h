// The content check's proof of the pack's ui folder: the text table holds every key the code
// asks for and no other, in both languages, and each text fits every label that shows it,
// laid out with the game's own fonts at the label's size; every UI picture the code asks for
// decodes, has a size and draws something, templates filled with their sample parameters.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pn {

class TextFonts;

struct UiPackReport {
    std::vector<std::string> problems;  // each one line naming the text's key or the picture's file
    size_t texts = 0;                   // how many of each were proved
    size_t pictures = 0;
};

// A pack without a ui folder has nothing to prove (its screens then show each text's key and
// blank pictures).
UiPackReport ProveUiPack(const std::filesystem::path& packDir, TextFonts& fonts);

}  // namespace pn
