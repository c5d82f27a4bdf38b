// `palettenest content check [DIR]`: proves every stage of the content pack playable.
#pragma once

#include <string>
#include <vector>

namespace pn {

// ARGS are the words after "content"; returns the process exit code (0 all stages pass,
// 1 a stage fails, 2 bad usage).
int RunContentCommand(const std::vector<std::string>& args);

}  // namespace pn
