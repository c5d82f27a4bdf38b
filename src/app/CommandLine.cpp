// Option parsing: every option is known, every value is checked.
#include "app/CommandLine.h"

#include <charconv>

namespace pn {

// Turns the argument list into a Command or an error message, without carrying anything out. A
// tool name in first place ends the parse, and the arguments after it are passed on unread for
// that tool to check. Otherwise options are read from left to right, and the rules on which belong
// together wait until the loop is done, so --script may stand before or after --headless.
std::string UsageText() {
    return "usage:\n"
           "  palettenest [--data-dir DIR] [--config FILE] [--lang CODE] [--scene NAME]   play in a window\n"
           "  palettenest --headless --script FILE [--data-dir DIR] [--config FILE] [--lang CODE]\n"
           "              [--scene NAME] [--log FILE] [--seed N] [--now ISO-8601-UTC]   automated play\n"
           "  palettenest prefs dump [--raw] [--data-dir DIR]                    stored values as JSON\n"
           "  palettenest prefs set KEY (--int N | --float X | --string S) [--data-dir DIR]\n"
           "  palettenest content check [DIR]                                    validate the content pack\n"
           "  palettenest notifications list [--data-dir DIR] [--tz ZONE]       pending notifications as "
           "JSON\n"
           "  both play forms also take --tz ZONE (time zone, else TZ) and --opened-from CHANNEL\n"
           "  palettenest --version | --help\n";
}

std::variant<Command, CommandLineError> ParseCommandLine(const std::vector<std::string>& args) {
    Command command;
    // Only the first argument can name a tool; in "--lang de prefs" the last word is reported as
    // an unknown option.
    if (!args.empty() && (args[0] == "prefs" || args[0] == "content" || args[0] == "notifications")) {
        command.kind = args[0] == "prefs"     ? CommandKind::Prefs
                       : args[0] == "content" ? CommandKind::Content
                                              : CommandKind::Notifications;
        command.toolArgs.assign(args.begin() + 1, args.end());
        return command;
    }
    PlayOptions& play = command.play;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            // Moving i onto the value keeps the loop from reading it again as an option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--version") {
            command.kind = CommandKind::Version;
        } else if (arg == "--help" || arg == "-h") {
            command.kind = CommandKind::Help;
        } else if (arg == "--headless") {
            play.headless = true;
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--config" || arg == "--lang" ||
                   arg == "--scene" || arg == "--log" || arg == "--seed" || arg == "--now" || arg == "--tz" ||
                   arg == "--opened-from") {
            if (!value(v)) return CommandLineError{arg + " needs a value"};
            if (arg == "--script") play.script = v;
            if (arg == "--data-dir") play.dataDir = v;
            if (arg == "--config") play.configFile = v;
            if (arg == "--lang") play.lang = v;
            if (arg == "--scene") play.scene = v;
            if (arg == "--log") play.logFile = v;
            if (arg == "--now") play.now = v;
            if (arg == "--tz") play.timeZone = v;
            if (arg == "--opened-from") play.openedFrom = v;
            if (arg == "--seed") {
                uint32_t seed = 0;
                auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
                // Both tests are needed: "-1" and 4294967296 set ec, while "12x" parses as 12 and
                // is caught only because end stops at the x.
                if (ec != std::errc() || end != v.data() + v.size())
                    return CommandLineError{"--seed needs a whole number from 0 to 4294967295, not " + v};
                play.seed = seed;
            }
        } else {
            return CommandLineError{"unknown option " + arg};
        }
    }
    // Version and help skip the rules below, so "--headless --help" works without a script.
    if (command.kind != CommandKind::Play) return command;
    if (play.headless && !play.script) return CommandLineError{"--headless needs --script FILE"};
    // Refused rather than ignored, so a forgotten --headless does not open a window. The other
    // play options, such as --tz and --config, are accepted in both forms.
    if (!play.headless && (play.script || play.logFile || play.seed || play.now))
        return CommandLineError{"--script, --log, --seed and --now go with --headless"};
    return command;
}

}  // namespace pn
