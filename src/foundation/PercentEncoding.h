// Percent-encoding of a data string as RFC 3986 gives it: the unreserved characters
// (letters, digits, "-", ".", "_", "~") stay, every other byte of the UTF-8 text becomes
// "%" and two upper-case hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace pn {

std::string PercentEncode(std::string_view text);

}  // namespace pn
