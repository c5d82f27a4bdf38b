// The whole-file reader over the content reader, with no pack to stay inside.
#include "platform/FileRead.h"

#include "platform/ContentFile.h"

namespace pn {

std::optional<std::string> ReadFileText(const std::filesystem::path& file, uintmax_t limit,
                                        std::string& error) {
    ContentFileRead read = ReadContentFile(file, ContentFileRule{{}, limit});
    if (!read.Ok()) {
        error = std::move(read.error);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

}  // namespace pn
