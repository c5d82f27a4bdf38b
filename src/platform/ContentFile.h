// Reading the content pack's files without trusting them. A pack may hold a folder where a
// file should be, a loop of links, a link out of the pack (to /etc/passwd or /dev/urandom),
// a FIFO that would block the reader for ever, or a huge sparse file. Every file of the pack
// is opened here: only a regular file whose real place (links followed) lies inside the
// pack, opened without blocking and read to at most its kind's size limit. A file that
// breaks a rule gives a short reason instead of bytes; nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace pn {

struct ContentFileRule {
    std::filesystem::path packRoot;  // the file's real place must be inside; empty: anywhere
    uintmax_t maxBytes = UINTMAX_MAX;
};

struct ContentFileRead {
    std::string bytes;
    std::string error;  // empty when read; otherwise what is wrong ("is not a regular file")

    bool Ok() const { return error.empty(); }
};

// "" when FILE keeps RULE: it is opened and looked at, but nothing is read. Otherwise what is
// wrong with it, as "does not exist", "is not a regular file", "leads outside the content
// pack" or "is larger than 8 MiB".
std::string CheckContentFile(const std::filesystem::path& file, const ContentFileRule& rule);

// The content pack: $PALETTENEST_ASSETS when set, else the repository's assets
// (PN_SOURCE_DIR/assets) when it exists, else "assets" beside the running program (EXECUTABLE_DIR).
std::filesystem::path DefaultAssetsDir(const std::filesystem::path& executableDir = {});

// FILE's bytes when it keeps RULE, else the reason. At most RULE.maxBytes + 1 bytes are ever
// read, so a file that grows while it is read is refused too.
ContentFileRead ReadContentFile(const std::filesystem::path& file, const ContentFileRule& rule);

}  // namespace pn
