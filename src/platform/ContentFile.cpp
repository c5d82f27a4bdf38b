// The guarded reader: resolve, confine, open without blocking, look before reading, read
// no more than the limit allows.
#include "platform/ContentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace pn {
namespace {

namespace fs = std::filesystem;

bool IsInside(const fs::path& path, const fs::path& root) {
    const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

std::string SizeText(uintmax_t bytes) {
    constexpr uintmax_t kMiB = uintmax_t{1} << 20;
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

std::string LargerThan(uintmax_t bytes) {
    return "is larger than " + SizeText(bytes);
}

// Closes the descriptor on every way out.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens FILE for reading after the rule's checks; "" and FD set, or the reason. SIZE gets its
// size as it stands.
std::string OpenGuarded(const fs::path& file, const ContentFileRule& rule, FileDescriptor& descriptor,
                        uintmax_t& size) {
    std::error_code ec;
    const fs::path real = fs::canonical(file, ec);
    if (ec) {
        if (ec == std::errc::no_such_file_or_directory) return "does not exist";
        if (ec == std::errc::too_many_symbolic_link_levels) return "is a loop of links";
        return "cannot be read (" + ec.message() + ")";
    }
    if (!rule.packRoot.empty()) {
        const fs::path root = fs::canonical(rule.packRoot, ec);
        if (ec || !IsInside(real, root)) return "leads outside the content pack";
    }
    // Non-blocking, so a FIFO or a device opens at once and is refused below instead of
    // waiting for a writer; the last part of the path is the resolved one, never a link.
    descriptor.fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (descriptor.fd < 0) return std::string("cannot be read (") + std::strerror(errno) + ")";
    struct stat status {};
    if (::fstat(descriptor.fd, &status) != 0)
        return std::string("cannot be read (") + std::strerror(errno) + ")";
    if (!S_ISREG(status.st_mode)) return "is not a regular file";
    size = static_cast<uintmax_t>(status.st_size);
    if (size > rule.maxBytes) return LargerThan(rule.maxBytes);
    return {};
}

}  // namespace

std::string CheckContentFile(const fs::path& file, const ContentFileRule& rule) {
    FileDescriptor descriptor;
    uintmax_t size = 0;
    return OpenGuarded(file, rule, descriptor, size);
}

ContentFileRead ReadContentFile(const fs::path& file, const ContentFileRule& rule) {
    ContentFileRead read;
    FileDescriptor descriptor;
    uintmax_t size = 0;
    read.error = OpenGuarded(file, rule, descriptor, size);
    if (!read.Ok()) return read;
    const uintmax_t allowed = rule.maxBytes == UINTMAX_MAX ? rule.maxBytes : rule.maxBytes + 1;
    read.bytes.reserve(static_cast<size_t>(std::min<uintmax_t>(size, allowed)));
    char chunk[64 * 1024];
    while (read.bytes.size() < allowed) {
        const size_t want =
            static_cast<size_t>(std::min<uintmax_t>(sizeof chunk, allowed - read.bytes.size()));
        const ssize_t got = ::read(descriptor.fd, chunk, want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            read.bytes.clear();
            read.error = std::string("cannot be read (") + std::strerror(errno) + ")";
            return read;
        }
        if (got == 0) break;
        read.bytes.append(chunk, static_cast<size_t>(got));
    }
    if (read.bytes.size() > rule.maxBytes) {
        read.bytes.clear();
        read.error = LargerThan(rule.maxBytes);
    }
    return read;
}

fs::path DefaultAssetsDir(const fs::path& executableDir) {
    std::error_code ec;
    if (const char* override = std::getenv("PALETTENEST_ASSETS"); override && *override) return override;
#ifdef PN_SOURCE_DIR
    const fs::path source = fs::path(PN_SOURCE_DIR) / "assets";
    if (fs::is_directory(source, ec)) return source;
#endif
    return (executableDir.empty() ? fs::current_path(ec) : executableDir) / "assets";
}

}  // namespace pn
