// Replacing a small data file so a killed process leaves either the old or the new
// contents, and moving a damaged file aside so a fresh one can start.
#pragma once

#include <filesystem>
#include <string>

namespace pn {

// Writes TEXT to FILE.tmp, syncs it and renames it over FILE (creating the folder). False,
// with the reason in ERROR, when any step fails; FILE is then as it was.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error);

// Renames FILE to FILE.damaged-YYYYMMDD-HHMMSSZ (with a number when that exists). The new
// name, or empty with the reason in ERROR.
std::filesystem::path MoveFileAside(const std::filesystem::path& file, std::string& error);
// The present UTC time as YYYYMMDD-HHMMSSZ, the stamp a moved-aside file carries.
std::string DamagedFileStamp();

}  // namespace pn
