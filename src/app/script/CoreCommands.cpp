// The engine's own script commands: time, pause and resume, the wall clock, state, quit.
#include "app/script/CoreCommands.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace pn {
namespace {

// Registers the script's basic commands and state fields. A command pairs a check of its arguments
// with an action, and both answer with a string: empty means success, other text says what is
// wrong. The actions parse their arguments again without testing the result, so they depend on the
// check having accepted the same arguments first. They act through the context they are given, on
// its engine, output stream or quit flag.
std::string ValidateNonNegative(const ScriptArgs& args, const char* what) {
    // The count is checked first because args[0] is read right after.
    if (auto problem = ExpectCount(args, 1); !problem.empty()) return problem;
    auto value = ParseNumber(args[0]);
    if (!value || *value < 0) return std::string(what) + " must be a number of zero or more, not " + args[0];
    return {};
}

std::string NoArguments(const ScriptArgs& args) {
    return ExpectCount(args, 0);
}

// A hundred years; the clock's own range is checked when the jump runs.
constexpr int64_t kMaxClockJumpSeconds = 3155760000;

// The seconds of "+SECONDS". Only a plain number may follow the plus: a second sign
// ("+-5000") would move the clock back.
std::optional<double> ForwardSeconds(const std::string& word) {
    // The length test comes first, as the second character is read here; a lone "+" is refused,
    // and so is "5", which has no plus.
    if (word.size() < 2 || word[0] != '+' || word[1] == '-' || word[1] == '+') return std::nullopt;
    return ParseNumber(word.substr(1));
}

// Rounds to the nearest frame instead of cutting off, so a quotient of 2.9999 gives 3 frames, not
// 2.
int SecondsToFrames(double seconds) {
    return static_cast<int>(std::llround(seconds / kScriptFrameSeconds));
}

}  // namespace

// Runs no command itself. The stored functions capture nothing and get the engine from the context
// at call time, so the table is not tied to one engine.
void RegisterCoreScriptCommands(ScriptCommands& table) {
    table.Add("wait", {[](const ScriptArgs& a) {
                           if (auto p = ValidateNonNegative(a, "seconds"); !p.empty()) return p;
                           // At most one day, which also bounds the frame count before it is
                           // narrowed to int.
                           return *ParseNumber(a[0]) > 86400.0 ? std::string("seconds must be at most 86400")
                                                               : "";
                       },
                       [](ScriptContext& c, const ScriptArgs& a) {
                           c.AdvanceFrames(SecondsToFrames(*ParseNumber(a[0])));
                           return std::string();
                       }});
    table.Add("frames", {[](const ScriptArgs& a) {
                             if (auto p = ValidateNonNegative(a, "frames"); !p.empty()) return p;
                             const double n = *ParseNumber(a[0]);
                             // Refuses fractions such as 2.5, and the upper limit fits an int, so
                             // the cast in the action loses nothing.
                             if (n != std::floor(n) || n > 5184000)
                                 return std::string("frames must be a whole number up to 5184000");
                             return std::string();
                         },
                         [](ScriptContext& c, const ScriptArgs& a) {
                             c.AdvanceFrames(static_cast<int>(*ParseNumber(a[0])));
                             return std::string();
                         }});
    table.Add("pause", {NoArguments, [](ScriptContext& c, const ScriptArgs&) {
                            c.engine.SetPaused(true);
                            return std::string();
                        }});
    table.Add("resume", {NoArguments, [](ScriptContext& c, const ScriptArgs&) {
                             c.engine.SetPaused(false);
                             return std::string();
                         }});
    table.Add("clock", {[](const ScriptArgs& a) {
                            if (auto p = ExpectCount(a, 1); !p.empty()) return p;
                            const std::string& word = a[0];
                            auto value = ForwardSeconds(word);
                            if (!value) return "clock takes +SECONDS, not " + word;
                            // The limit itself is still accepted. The message drops the plus, so
                            // "+4000000000" is reported as 4000000000.
                            if (std::fabs(*value) > static_cast<double>(kMaxClockJumpSeconds))
                                return "clock may jump at most " + std::to_string(kMaxClockJumpSeconds) +
                                       " seconds, not " + word.substr(1);
                            return std::string();
                        },
                        [](ScriptContext& c, const ScriptArgs& a) {
                            // Skips the plus sign, which the check has already required.
                            const double seconds = *ParseNumber(a[0].substr(1));
                            // A jump within the fixed limit can still leave the range, depending
                            // on where the clock stands now. Testing before the jump leaves the
                            // clock unchanged when the command is refused.
                            if (!c.engine.Clock().CanJump(seconds))
                                return "clock " + a[0] + " would leave the clock's range " +
                                       WallClock::kRangeText;
                            c.engine.Clock().Jump(seconds);
                            return std::string();
                        }});
    table.Add("state", {NoArguments, [](ScriptContext& c, const ScriptArgs&) {
                            c.out << c.commands.State(c).dump() << '\n';
                            // Pushes the line out at once, so a program reading the output through
                            // a pipe need not wait for the buffer to fill.
                            c.out.flush();
                            return std::string();
                        }});
    table.Add("quit", {NoArguments, [](ScriptContext& c, const ScriptArgs&) {
                           // Only raises a flag; the command then returns normally, and stopping
                           // is left to whoever reads the flag.
                           c.quit = true;
                           return std::string();
                       }});

    table.AddStateField("scene", [](ScriptContext& c) { return c.engine.SceneName(); });
    table.AddStateField("frame", [](ScriptContext& c) { return c.engine.Time().frameCount; });
    table.AddStateField("time", [](ScriptContext& c) {
        // For example, 1.23456 becomes 1235 after scaling and rounding, and is reported as 1.235.
        return std::round(c.engine.Time().time * 1000.0) / 1000.0;  // milliseconds keep the line stable
    });
    table.AddStateField("paused", [](ScriptContext& c) { return c.engine.IsPaused(); });
    // Reads the same clock that the "clock" command moves, not the system time directly, so jumps
    // show up here.
    table.AddStateField("now",
                        [](ScriptContext& c) { return WallClock::FormatIso8601(c.engine.Clock().UtcNow()); });
}

}  // namespace pn
