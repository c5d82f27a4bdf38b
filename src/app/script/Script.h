// Headless scripts: one command a line, `#` starts a comment. Parsing checks every line
// against the command table before anything runs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/script/ScriptCommands.h"

namespace pn {

struct ScriptStep {
    int line = 0;
    std::string command;
    ScriptArgs args;
};

// The largest script a run reads.
inline constexpr size_t kMaxScriptBytes = 16 << 20;

struct ScriptError {
    int line = 0;
    std::string reason;
    // "script:LINE: reason", with the script's own bytes made safe for a terminal.
    std::string Format() const;
};

std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(const std::string& text,
                                                               const ScriptCommands& commands);

}  // namespace pn
