// Debug log lines: information, warning and error, each a fixed text.
// Lines go to standard error, or to the --log file of a headless run ("I ", "W " or
// "E " then the text), and to any active LogCapture so tests can read them.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace pn {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;

    bool operator==(const LogLine&) const = default;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Sends lines to FILE instead of standard error; returns false when it cannot be opened.
    static bool OpenFile(const std::filesystem::path& file);
    static void CloseFile();

    static char LevelLetter(LogLevel level);

private:
    friend class QuietLog;
    // Standard error is on by default; returns whether it was on before.
    static bool SetStderr(bool enabled);
};

// Keeps log lines off standard error while it lives (captures and the --log file still get
// them), then puts standard error back as it was, so quiet tests nest and end cleanly.
class QuietLog {
public:
    QuietLog() : _wasOn(Log::SetStderr(false)) {}
    ~QuietLog() { Log::SetStderr(_wasOn); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool _wasOn;
};

// Collects every line written while it lives (nested captures each see all lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Texts() const;
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

}  // namespace pn
