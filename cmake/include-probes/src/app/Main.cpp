// Probe: the app may use everything; allowed.
#include "drawing/StageManager.h"
