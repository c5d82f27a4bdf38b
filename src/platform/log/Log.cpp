// Log sinks. Writes may come from worker threads, so every sink is guarded by one mutex.
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

namespace pn {
namespace {

// Sends each log line to the open file, or else to standard error if enabled, and copies it to
// every registered capture. One shared set of sinks holds this state, and its mutex covers
// writing, switching sinks and registering captures. A capture's own mutex guards its lines; Write
// takes it while holding the sinks' mutex, so code holding a capture's mutex must not log or take
// the sinks' mutex.
struct Sinks {
    std::mutex mutex;
    std::ofstream file;
    bool toStderr = true;
    // Not owned: each capture adds itself when built and removes itself when destroyed.
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging during static initialisation works whatever the file order.
Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

char Log::LevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warning:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    // Reached only by a value outside the enumeration.
    return '?';
}

void Log::Write(LogLevel level, std::string_view text) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    std::string line;
    line.reserve(text.size() + 3);
    line += LevelLetter(level);
    line += ' ';
    line += text;
    line += '\n';
    if (sinks.file.is_open()) {
        sinks.file << line;
        sinks.file.flush();  // a crash must not swallow the lines that led to it
    } else if (sinks.toStderr) {
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    for (LogCapture* capture : sinks.captures) {
        std::lock_guard captureLock(capture->_mutex);
        // Captures get the bare text, without the level letter, and get it whichever sink was
        // used.
        capture->_lines.push_back({level, std::string(text)});
    }
}

bool Log::OpenFile(const std::filesystem::path& file) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    // A stream that is already open refuses a second open. If the new file fails to open, the old
    // one stays closed and lines fall back to standard error, if enabled.
    sinks.file.close();
    sinks.file.open(file, std::ios::out | std::ios::trunc);
    return sinks.file.is_open();
}

void Log::CloseFile() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.file.close();
}

bool Log::SetStderr(bool enabled) {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    return std::exchange(sinks.toStderr, enabled);
}

LogCapture::LogCapture() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    sinks.captures.push_back(this);
}

LogCapture::~LogCapture() {
    Sinks& sinks = TheSinks();
    std::lock_guard lock(sinks.mutex);
    // Waits for a Write in progress, so no writer is left using this capture once it is gone.
    std::erase(sinks.captures, this);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    texts.reserve(_lines.size());
    for (const LogLine& line : _lines) texts.push_back(line.text);
    return texts;
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Matches whole lines, not parts: "load" does not count "load failed".
size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
}

}  // namespace pn
