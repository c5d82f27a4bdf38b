// Probe: the foundation reaching into a feature.
#pragma once
#include "economy/RoomManager.h"
