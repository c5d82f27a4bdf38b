// Headless scripts: one command a line, `#` starts a comment. Parsing checks every line
// against the command table before anything runs.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/script/ScriptCommands.h"

namespace pn {

struct ScriptStep {
    int line = 0;
    std::string command;
    ScriptArgs args;
};

struct ScriptError {
    int line = 0;
    std::string reason;
    std::string Format() const { return "script:" + std::to_string(line) + ": " + reason; }
};

std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(const std::string& text,
                                                               const ScriptCommands& commands);

}  // namespace pn
