// Must not compile: "nxet" is not a key of kUiTextKeys.
#include "platform/ui/UiTexts.h"

std::string Probe() {
    return pn::UiText("nxet");
}
