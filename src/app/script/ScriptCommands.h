// The table of script commands and of the fields `state` prints. Each feature adds its
// own in a Register...ScriptCommands function called from AllCommands.cpp.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pn {

class Engine;
class Display;
class ScriptCommands;

using ScriptArgs = std::vector<std::string>;

// What a running command can reach.
struct ScriptContext {
    Engine& engine;
    std::ostream& out;
    const ScriptCommands& commands;
    Display* display = nullptr;  // the headless display, once there is one
    bool quit = false;

    // Advances N frames at 60 per second, letting background work post between frames.
    void AdvanceFrames(int frames);
};

inline constexpr double kScriptFrameSeconds = 1.0 / 60.0;

struct ScriptCommand {
    // Returns a reason when the words cannot be run (checked before the script starts).
    std::function<std::string(const ScriptArgs&)> validate;
    // Returns a reason when running fails; the run stops there.
    std::function<std::string(ScriptContext&, const ScriptArgs&)> run;
};

class ScriptCommands {
public:
    using StateField = std::function<nlohmann::json(ScriptContext&)>;

    void Add(std::string name, ScriptCommand command);
    const ScriptCommand* Find(const std::string& name) const;
    // Fields print in the order they were added.
    void AddStateField(std::string name, StateField field);
    nlohmann::ordered_json State(ScriptContext& context) const;

private:
    std::map<std::string, ScriptCommand> _commands;
    std::vector<std::pair<std::string, StateField>> _stateFields;
};

// Argument helpers for validate/run functions.
std::optional<double> ParseNumber(const std::string& word);
std::string ExpectCount(const ScriptArgs& args, size_t count);

// Every command and state field of the game.
ScriptCommands AllScriptCommands();

}  // namespace pn
