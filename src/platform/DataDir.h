// Where a player's data lives: SDL's per-user preference folder for "PaletteNest",
// unless --data-dir names another; and where the program itself is.
#pragma once

#include <filesystem>
#include <optional>

namespace pn {

// The per-user folder (created if missing); falls back to ./PaletteNestData when SDL has none.
std::filesystem::path DefaultDataDir();

// The folder the running program is in; empty when the system cannot tell.
std::filesystem::path ExecutableDir();

// The folder to use: the override when given, else DefaultDataDir().
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& override);

}  // namespace pn
