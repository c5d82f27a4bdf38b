// The text form of remote-config lists: decimal ints joined by "," with no blanks. Reading
// splits at every separator character and keeps, in order, each piece that is a 32-bit
// signed decimal int (optional sign, blanks around it allowed), dropping every other piece.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pn {

std::vector<int> ParseIntList(std::string_view text, std::string_view separators);
std::string JoinIntList(const std::vector<int>& values);

}  // namespace pn
