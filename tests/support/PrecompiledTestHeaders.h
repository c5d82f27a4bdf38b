// What most test programs include, parsed once for all of them: the test framework, JSON,
// the engine and the helpers. Only the build uses this list (as the programs' precompiled
// header); each test still includes what it uses itself.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Image.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"
