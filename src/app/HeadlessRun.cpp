// Headless runs: parse the whole script first, then play it frame by frame.
#include "app/HeadlessRun.h"

#include "platform/device/Device.h"

#include <fstream>
#include <iostream>

#include "app/GameSetup.h"
#include "app/script/Script.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/window/Display.h"

namespace pn {

// Plays a script against an engine whose clock starts at a chosen time and is virtual. The script
// text, its parse and the --now value are all checked before the log file, engine or display
// exists, so a bad script or time returns 2 with nothing started. The caller must have set
// options.script, which is dereferenced unchecked. Steps then run in order until one reports a
// problem, one sets context.quit, or the list ends.
int RunHeadless(const PlayOptions& options) {
    std::ifstream file(*options.script, std::ios::binary);
    if (!file) {
        std::cerr << "cannot read script " << options.script->string() << '\n';
        return 2;
    }
    // Read in pieces up to just past the limit, so a pipe is capped as well as a file.
    std::string text;
    char piece[1 << 16];
    // A short final read sets the stream's fail state but still has a gcount above 0, so testing
    // the count keeps the tail of the file.
    while (text.size() <= kMaxScriptBytes && file.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        std::cerr << "script " << options.script->string() << " is larger than " << (kMaxScriptBytes >> 20)
                  << " MiB\n";
        return 2;
    }

    const ScriptCommands commands = AllScriptCommands();
    auto parsed = ParseScript(text, commands);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        std::cerr << error->Format() << '\n';
        return 2;
    }
    const auto& steps = std::get<std::vector<ScriptStep>>(parsed);

    // Without --now the virtual clock starts at the real current time, so runs that must repeat
    // exactly need the option.
    WallClock::TimePoint start =
        std::chrono::time_point_cast<WallClock::TimePoint::duration>(std::chrono::system_clock::now());
    if (options.now) {
        auto parsedNow = WallClock::ParseIso8601(*options.now);
        if (!parsedNow) {
            std::cerr << "--now needs an ISO-8601 UTC time from " << WallClock::kRangeText
                      << ", such as 2026-12-23T08:00:00Z, not " << *options.now << '\n';
            return 2;
        }
        start = *parsedNow;
    }
    if (options.logFile && !Log::OpenFile(*options.logFile)) {
        std::cerr << "cannot write log file " << options.logFile->string() << '\n';
        return 1;
    }

    Engine engine(WallClock::Virtual(start), options.seed.value_or(0));
    DisplayOptions displayOptions;
    displayOptions.headless = true;
    auto display = Display::Create(displayOptions);
    if (!display) {
        std::cerr << "cannot open the headless display\n";
        return 1;
    }
    display->Attach(engine);
    Device::SetRecordUrlsOnly(true);  // a script run opens no browser or mail program
    // Declared after the engine because locals are destroyed in reverse order and the setup's
    // destructor still calls the engine.
    auto setup = GameSetup::Prepare(engine, options);
    if (!setup) return 1;

    ScriptContext context{engine, std::cout, commands, display.get()};
    for (const ScriptStep& step : steps) {
        // Find is dereferenced unchecked, which relies on ParseScript having been given this same
        // table.
        const ScriptCommand& command = *commands.Find(step.command);
        // An empty string means the step succeeded.
        if (std::string problem = command.run(context, step.args); !problem.empty()) {
            std::cerr << ScriptError{step.line, problem}.Format() << '\n';
            engine.Shutdown();
            Log::CloseFile();
            return 2;
        }
        if (context.quit) break;
    }
    engine.Shutdown();  // as a user closing the app would
    Log::CloseFile();
    return 0;
}

}  // namespace pn
