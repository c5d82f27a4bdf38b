// A headless run: no window, a virtual clock, time moved only by the script.
#pragma once

#include "app/CommandLine.h"

namespace pn {

// Exit codes: 0 when the script ran to its end (or quit), 2 for a bad script or option,
// 1 when the run could not start.
int RunHeadless(const PlayOptions& options);

}  // namespace pn
