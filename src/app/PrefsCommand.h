// `palettenest prefs dump [--raw]` and `palettenest prefs set KEY (--int N | --float X | --string S)`.
#pragma once

#include <string>
#include <vector>

namespace pn {

// ARGS are the words after "prefs"; returns the process exit code.
int RunPrefsCommand(const std::vector<std::string>& args);

}  // namespace pn
