// Script text to steps.
#include "app/script/Script.h"

#include <sstream>

#include "platform/render/Utf8.h"

namespace pn {

// Decodes one code point at a time and copies printable ones unchanged. For the rest it writes
// every byte consumed, so an escape character becomes \x1b and the two-byte control U+0085 becomes
// \xc2\x85. Tabs and newlines count as controls too.
std::string EscapeForTerminal(std::string_view text) {
    std::string escaped;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        bool valid = true;
        const uint32_t codePoint = NextCodePoint(text, at, &valid);
        const bool control = codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
        if (valid && !control) {
            escaped.append(text.substr(start, at - start));
            continue;
        }
        for (size_t i = start; i < at; ++i) {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto byte = static_cast<unsigned char>(text[i]);
            escaped += "\\x";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
    }
    return escaped;
}

std::string ScriptError::Format() const {
    return "script:" + std::to_string(line) + ": " + EscapeForTerminal(reason);
}

// Stops at the first bad line and returns only that error, so the caller gets either all the steps
// or none.
std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(const std::string& text,
                                                               const ScriptCommands& commands) {
    std::vector<ScriptStep> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Cuts at the first `#` even inside a word, so no argument can contain one.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        ScriptStep step{number, {}, {}};
        // Blank and comment-only lines give no step but have already been counted, which keeps
        // reported line numbers true to the text.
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
