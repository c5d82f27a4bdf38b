// Reading a whole small file, the other side of FileWrite.h: the stores, caches and settings
// files the program keeps, each read through the guarded reader of ContentFile.h with the
// size its kind may have.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace pn {

// FILE's text when it is a regular file of at most LIMIT bytes. Otherwise nothing, with the
// reason in ERROR: "does not exist", "is not a regular file", "is larger than 1 MiB" or
// "cannot be read (...)". A file that grows past LIMIT while it is read is refused too.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, uintmax_t limit,
                                        std::string& error);

}  // namespace pn
