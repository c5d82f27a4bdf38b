// Placeholder until the runner lands.
#include "app/Cli.h"

#include <cstdio>

namespace pn {

int RunCli(int, char**) {
    std::puts("palettenest");
    return 0;
}

}  // namespace pn
