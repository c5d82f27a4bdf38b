// Text from outside (script lines, configuration keys, command-line words) made safe to echo
// on one line of a terminal.
#pragma once

#include <string>
#include <string_view>

namespace pn {

// TEXT with control characters and bytes that are not UTF-8 written as \xNN, so a line
// echoed to a terminal cannot move its cursor, ring it, break into two or garble what follows.
std::string EscapeForTerminal(std::string_view text);

}  // namespace pn
