// Atomic replacement and moving aside of data files.
#include "platform/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace pn {
namespace {

// Saves a file by filling a sibling .tmp, forcing it to disk and renaming it over the target, so a
// reader finds the old contents or the new, not a mix. Damaged files are renamed to a UTC-stamped
// name instead. Failures come back as text in the caller's error string.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than asked, so each pass resumes at done; a call interrupted
        // by a signal is simply repeated.
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string DamagedFileStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%SZ", &utc);
    return text;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    // A failure here is not reported on its own: the open below then fails and supplies the
    // reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Kept before close, which may overwrite errno.
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        error = std::strerror(writeErrno);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::filesystem::path MoveFileAside(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".damaged-" + DamagedFileStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // rename would replace an existing target, so a second file within the same second gets -1, a
    // third -2.
    for (int n = 1; std::filesystem::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    return target;
}

}  // namespace pn
