// The one settings store the game uses, reached statically as the game code expects of its
// engine. The app opens the store in the data directory at start-up and installs it; until then
// (and in unit tests that install nothing) an in-memory store stands in.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings/ISettingsStore.h"

namespace pn {

class SettingsStore {
public:
    static void Install(std::unique_ptr<ISettingsStore> store);
    // Removes the installed store and hands it back; Get() then serves a fresh in-memory store.
    static std::unique_ptr<ISettingsStore> Uninstall();
    static ISettingsStore& Get();
};

inline constexpr const char* kSettingsFileName = "settings.db";

// Opens DATA_DIR/settings.db (creating the folder and file when missing). A file that is not a
// sound settings database is renamed beside itself with a time stamp and a fresh one is started;
// when no file can be used at all the store lives in memory. Either way an error line says so,
// and a store is always returned.
std::unique_ptr<ISettingsStore> OpenSettingsStore(const std::filesystem::path& dataDir);

struct SettingsRead {
    std::unique_ptr<ISettingsStore> store;  // null when the file cannot be read
    std::string error;                      // why not, naming the file
};

// Opens DATA_DIR/settings.db to read only, for tools: nothing in the folder is created, moved
// or written. A missing file reads as an empty store; a damaged one is reported and left where
// it is, for the game to move aside.
SettingsRead ReadSettingsStore(const std::filesystem::path& dataDir);

}  // namespace pn
