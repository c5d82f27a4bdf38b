// `palettenest notifications list [--data-dir DIR] [--tz ZONE]`: the scheduled local
// notifications of a data directory as JSON.
#pragma once

#include <string>
#include <vector>

namespace pn {

// ARGS are the words after "notifications"; returns the process exit code.
int RunNotificationsCommand(const std::vector<std::string>& args);

}  // namespace pn
