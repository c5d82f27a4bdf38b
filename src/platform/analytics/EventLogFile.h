// One JSON line per event, appended to a file of the data directory:
//   {"time":"2026-12-23T08:00:00Z","session":"<id>","name":"level_end","params":{...}}
// Parameters keep the order they were given in. A line is on disk whole or not at all, and a
// torn last line left by a crash is cut off before the next append. Main thread only.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/types.h>
#include <unistd.h>

#include <nlohmann/json_fwd.hpp>

namespace pn {

class EventLogFile {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    EventLogFile(std::filesystem::path file, std::string sessionId, Clock clock);

    void Append(std::string_view name, const nlohmann::ordered_json& params);
    const std::filesystem::path& File() const { return _file; }

    // How a line reaches the file: ::write, unless a test puts a failing disk in its place.
    using WriteFunction = std::function<ssize_t(int fd, const void* data, size_t size)>;
    void SetWriteFunctionForTesting(WriteFunction write) { _write = std::move(write); }

private:
    ssize_t WriteBytes(int fd, const void* data, size_t size) {
        return _write ? _write(fd, data, size) : ::write(fd, data, size);
    }
    void RepairTornLine(int fd, off_t size);
    void Warn(const std::string& what);

    std::filesystem::path _file;
    std::string _sessionId;
    Clock _clock;
    bool _warned = false;       // one warning per outage of the file, not one per event
    bool _checkedTail = false;  // the torn-line check runs before the first append of a run
    WriteFunction _write;
};

}  // namespace pn
