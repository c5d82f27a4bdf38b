// Appending event lines; a file that cannot be written costs the events, never the game.
// Each line is written whole or not at all: a short write (a full disk) is cut back off, and a
// torn last line left by a crash is cut off, with a warning, before this run's first append.
#include "platform/analytics/EventLogFile.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/BrowserStorage.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

// The size of FD's content up to and including its last newline.
off_t WholeLinesSize(int fd, off_t size) {
    char buffer[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start =
            end > static_cast<off_t>(sizeof buffer) ? end - static_cast<off_t>(sizeof buffer) : 0;
        const ssize_t n = ::pread(fd, buffer, static_cast<size_t>(end - start), start);
        if (n <= 0) return size;  // unreadable: leave the file as it is
        for (ssize_t i = n - 1; i >= 0; --i)
            if (buffer[i] == '\n') return start + i + 1;
        end = start;
    }
    return 0;
}

}  // namespace

EventLogFile::EventLogFile(std::filesystem::path file, std::string sessionId, Clock clock)
    : _file(std::move(file)), _sessionId(std::move(sessionId)), _clock(std::move(clock)) {}

void EventLogFile::Warn(const std::string& what) {
    if (_warned) return;
    _warned = true;
    Log::Warning("Analytics events not recorded: " + what);
}

void EventLogFile::RepairTornLine(int fd, off_t size) {
    _checkedTail = true;
    if (size == 0) return;
    char last = 0;
    if (::pread(fd, &last, 1, size - 1) != 1 || last == '\n') return;
    const off_t whole = WholeLinesSize(fd, size);
    if (::ftruncate(fd, whole) == 0) {
        Log::Warning("Analytics log " + _file.string() + " ended in a torn line; cut it off (" +
                     std::to_string(size - whole) + " bytes)");
    }
}

void EventLogFile::Append(std::string_view name, const nlohmann::ordered_json& params) {
    nlohmann::ordered_json line{
        {"time", WallClock::FormatIso8601(_clock ? _clock() : std::chrono::system_clock::now())},
        {"session", _sessionId},
        {"name", name},
        {"params", params.is_null() ? nlohmann::ordered_json::object() : params}};
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    FileDescriptor fd(::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        Warn("cannot open " + _file.string() + ": " + std::strerror(errno));
        return;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        Warn("cannot read the size of " + _file.string() + ": " + std::strerror(errno));
        return;
    }
    if (!_checkedTail) {
        // Reading the tail needs a readable descriptor; the append one is write-only.
        FileDescriptor reader(::open(_file.c_str(), O_RDWR | O_CLOEXEC));
        if (reader.Get() >= 0) RepairTornLine(reader.Get(), info.st_size);
        if (::fstat(fd.Get(), &info) != 0) return;
    }
    size_t done = 0;
    int error = 0;
    while (done < text.size()) {
        const ssize_t n = WriteBytes(fd.Get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (done == text.size()) {
        PersistFiles();
#ifdef __EMSCRIPTEN__
        // Readable in the browser's console at its debug ("verbose") level.
        EM_ASM({ console.debug("analytics: " + UTF8ToString($0)); }, line.dump().c_str());
#endif
        if (_warned) {
            _warned = false;
            Log::Info("Analytics events are recorded again in " + _file.string());
        }
        return;
    }
    // Part of the line may be on disk: cut it back so the file holds whole lines only.
    if (done > 0 && ::ftruncate(fd.Get(), info.st_size) != 0) _checkedTail = false;
    Warn("cannot write " + _file.string() + ": " + std::strerror(error));
}

}  // namespace pn
