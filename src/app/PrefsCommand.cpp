// Placeholder: replaced by the real prefs tool.
#include "app/PrefsCommand.h"

#include <cstdio>

namespace pn {

int RunPrefsCommand(const std::vector<std::string>&) {
    std::fputs("prefs: not available yet\n", stderr);
    return 2;
}

}  // namespace pn
