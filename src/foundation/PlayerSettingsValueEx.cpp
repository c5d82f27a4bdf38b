// Version comparison: pieces parse like .NET's int.TryParse (white space around, one sign).
#include <charconv>
#include <cstdint>
#include <vector>

#include "foundation/PlayerSettingsValue.h"

namespace pn {
namespace {

// The range from tab to carriage return covers codes 9 to 13.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Turns one piece into an int, with 0 for whatever is not a whole number in range: " -7 " gives
// -7, while "", "1a" and "- 5" give 0.
int32_t ParsePiece(std::string_view piece) {
    while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    // from_chars takes a minus sign itself, so without this test "--5" would be read as 5.
    if (piece.empty() || piece.front() == '+' || piece.front() == '-') return 0;
    // Parsed as 64 bits so that "-2147483648" fits before the sign is applied.
    int64_t magnitude = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), magnitude);
    // from_chars stops at the first character that is no digit, so the end must be compared to
    // refuse "1a".
    if (error != std::errc() || end != piece.data() + piece.size()) return 0;
    int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return 0;
    return static_cast<int32_t>(value);
}

// Gives at least one piece: "" yields one empty piece and "1." yields "1" and an empty one. The
// pieces are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (;;) {
        size_t dot = text.find('.');
        pieces.push_back(text.substr(0, dot));
        if (dot == std::string_view::npos) return pieces;
        text.remove_prefix(dot + 1);
    }
}

}  // namespace

int PlayerSettingsValueEx::CompareVersionString(std::string_view b) {
    return CompareVersionStrings(PlayerSettingsValue::BUNDLE_VERSION, b);
}

// The first unequal pair decides, as numbers: "0.0.2" against "0.0.10" gives -1 because 2 < 10.
int PlayerSettingsValueEx::CompareVersionStrings(std::string_view a, std::string_view b) {
    std::vector<std::string_view> as = SplitAtDots(a);
    std::vector<std::string_view> bs = SplitAtDots(b);
    for (size_t i = 0;; ++i) {
        // Reached only when all earlier pairs were equal, so the piece count decides: "1.0"
        // against "1.0.0" gives -1.
        if (i == as.size()) return as.size() == bs.size() ? 0 : -1;
        if (i == bs.size()) return 1;
        int32_t x = ParsePiece(as[i]);
        int32_t y = ParsePiece(bs[i]);
        if (x != y) return x > y ? 1 : -1;
    }
}

}  // namespace pn
