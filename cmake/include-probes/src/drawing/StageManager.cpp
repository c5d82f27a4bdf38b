// Probe: the hub may use every feature; this one is allowed.
#include "skins/PresentProgress.h"
