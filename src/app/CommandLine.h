// Parsing of the program's options (not of the tool subcommands, which parse their own).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pn {

struct PlayOptions {
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> configFile;
    std::optional<std::string> lang;
    std::optional<std::string> scene;
    std::optional<std::filesystem::path> logFile;
    std::optional<uint32_t> seed;
    std::optional<std::string> now;         // ISO-8601 UTC start of the virtual clock
    std::optional<std::string> timeZone;    // --tz: IANA zone for local times (else TZ)
    std::optional<std::string> openedFrom;  // --opened-from: channel of the notification that opened the app
};

enum class CommandKind { Play, Version, Help, Prefs, Content, Notifications };

struct Command {
    CommandKind kind = CommandKind::Play;
    PlayOptions play;
    std::vector<std::string> toolArgs;  // words after "prefs", "content" or "notifications"
};

struct CommandLineError {
    std::string message;
};

std::variant<Command, CommandLineError> ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

}  // namespace pn
