// The command line: dispatches to play, headless runs and the tool subcommands.
#include "app/Cli.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ContentCommand.h"
#include "app/HeadlessRun.h"
#include "app/PrefsCommand.h"

namespace pn {
namespace {

int RunWindowed(const PlayOptions&) {
    std::cerr << "this build has no window front end yet\n";
    return 1;
}

}  // namespace

int RunCli(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::cerr << "palettenest: " << error->message << "\n" << UsageText();
        return 2;
    }
    const Command& command = std::get<Command>(parsed);
    switch (command.kind) {
        case CommandKind::Version: std::cout << "palettenest " << PN_VERSION << '\n'; return 0;
        case CommandKind::Help: std::cout << UsageText(); return 0;
        case CommandKind::Prefs: return RunPrefsCommand(command.toolArgs);
        case CommandKind::Content: return RunContentCommand(command.toolArgs);
        case CommandKind::Play: return command.play.headless ? RunHeadless(command.play) : RunWindowed(command.play);
    }
    return 2;
}

}  // namespace pn
