// Fuzzes the script parser: any text either parses into steps the table knows or yields one
// error with a line number inside the text; it never crashes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/script/CoreCommands.h"
#include "app/script/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const pn::ScriptCommands commands = [] {
        pn::ScriptCommands table;
        pn::RegisterCoreScriptCommands(table);
        return table;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto parsed = pn::ParseScript(text, commands);
    if (auto* error = std::get_if<pn::ScriptError>(&parsed)) {
        const auto lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        if (error->line < 1 || error->line > lines) __builtin_trap();
    } else {
        for (const auto& step : std::get<std::vector<pn::ScriptStep>>(parsed))
            if (!commands.Find(step.command)) __builtin_trap();
    }
    return 0;
}
