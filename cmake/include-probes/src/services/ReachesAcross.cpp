// Probe: one feature reaching into another (the services may not use the economy).
#include "economy/OfflineRewardManager.h"
