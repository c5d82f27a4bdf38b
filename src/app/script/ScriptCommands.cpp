// Command table and argument helpers.
#include "app/script/ScriptCommands.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace pn {

// Keeps commands by name and state fields in a list, and steps the engine for commands that need
// time to pass. Callers look a command up with Find and call its functions themselves, while State
// runs the field readers against the live context.
void ScriptContext::AdvanceFrames(int frames) {
    // A quit set during one frame stops the loop before the next; a count of zero or less steps
    // nothing.
    for (int i = 0; i < frames && !quit; ++i) {
        engine.Dispatcher().WaitForBackgroundWork();  // what a worker posts lands in a known frame
        engine.Step(kScriptFrameSeconds);
    }
}

void ScriptCommands::Add(std::string name, ScriptCommand command) {
    // Adding a name again replaces the earlier command.
    _commands[std::move(name)] = std::move(command);
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) const {
    auto it = _commands.find(name);
    return it == _commands.end() ? nullptr : &it->second;
}

void ScriptCommands::AddStateField(std::string name, StateField field) {
    _stateFields.emplace_back(std::move(name), std::move(field));
}

nlohmann::ordered_json ScriptCommands::State(ScriptContext& context) const {
    nlohmann::ordered_json state = nlohmann::ordered_json::object();
    for (const auto& [name, field] : _stateFields) state[name] = field(context);
    return state;
}

std::optional<double> ParseNumber(const std::string& word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end check refuses trailing text such as "12px", and the finite check refuses "inf" and
    // "nan", which from_chars accepts.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ExpectCount(const ScriptArgs& args, size_t count) {
    if (args.size() == count) return {};
    return "expected " + std::to_string(count) + (count == 1 ? " argument" : " arguments") + ", got " +
           std::to_string(args.size());
}

}  // namespace pn
