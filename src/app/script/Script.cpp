// Script text to steps.
#include "app/script/Script.h"

#include <sstream>

#include "app/TerminalText.h"

namespace pn {

// Turns script text into steps in one pass and stops at the first bad line, so a caller gets
// either the complete list or a single error, which Format renders with its line number.
std::string ScriptError::Format() const {
    return "script:" + std::to_string(line) + ": " + EscapeForTerminal(reason);
}

std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(const std::string& text,
                                                               const ScriptCommands& commands) {
    std::vector<ScriptStep> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The cut comes before the split into words, so no argument can contain '#'.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        ScriptStep step{number, {}, {}};
        if (!(words >> step.command)) continue;
        for (std::string word; words >> word;) step.args.push_back(word);
        const ScriptCommand* command = commands.Find(step.command);
        if (!command) return ScriptError{number, "unknown command " + step.command};
        if (std::string problem = command->validate(step.args); !problem.empty())
            return ScriptError{number, problem};
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace pn
