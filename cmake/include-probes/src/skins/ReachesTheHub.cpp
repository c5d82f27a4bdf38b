// Probe: a feature reaching into the level loop, which only the app may use.
#include "drawing/StageManager.h"
