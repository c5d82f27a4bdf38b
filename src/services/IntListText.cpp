// List text parsing and joining.
#include "services/IntListText.h"

#include <cctype>
#include <charconv>

namespace pn {
namespace {

bool IsBlank(char c) {
    // A plain char may be negative, and isspace is undefined for that, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool ParseListPiece(std::string_view piece, int& value) {
    while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
    // from_chars reads a leading minus but not a plus, so the plus is taken off by hand.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        if (!piece.empty() && piece.front() == '-') return false;  // "+-5" is no number
    }
    if (piece.empty()) return false;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // The whole piece must be used up: "12a" stops at the "a" and fails, and a number outside int
    // fails through ec.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::vector<int> ParseIntList(std::string_view text, std::string_view separators) {
    std::vector<int> values;
    size_t start = 0;
    // start may equal the size: after "5," one last empty piece is read and dropped, then start
    // passes the size and the loop ends.
    while (start <= text.size()) {
        size_t stop = text.find_first_of(separators, start);
        if (stop == std::string_view::npos) stop = text.size();
        int value = 0;
        if (ParseListPiece(text.substr(start, stop - start), value)) values.push_back(value);
        start = stop + 1;
    }
    return values;
}

std::string JoinIntList(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(values[i]);
    }
    return text;
}

}  // namespace pn
