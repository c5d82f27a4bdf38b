// The installed store, and opening settings.db with its recovery from a damaged file.
#include "platform/settings/SettingsStore.h"

#include "platform/FileWrite.h"

#include <ctime>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace pn {
namespace {

// The static is built on the first call, so the slot is ready whenever it is first asked for.
// Returning a reference lets Install, Uninstall and Get all work on the same pointer.
std::unique_ptr<ISettingsStore>& Slot() {
    static std::unique_ptr<ISettingsStore> store;
    return store;
}

// Renames FILE (and its write-ahead log, which belongs to it) to FILE.damaged-STAMP; the shared
// memory index is rebuilt by SQLite, so it is removed. Returns the new name, or empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    std::string base = file.string() + ".damaged-" + DamagedFileStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    // A name counts as free only if neither it nor its "-wal" companion exists, since a rename may
    // silently replace an existing file. With the base name and "-1" both taken, the result ends
    // in "-2".
    for (int n = 1;
         std::filesystem::exists(target, ec) || std::filesystem::exists(target.string() + "-wal", ec); ++n) {
        target = base + "-" + std::to_string(n);
    }
    // The database goes first: if this fails, the log and index are still untouched beside it.
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    std::filesystem::path wal = file.string() + "-wal";
    // SQLite finds a write-ahead log by the database's name, so the log must take the new name to
    // stay usable with the moved file.
    if (std::filesystem::exists(wal, ec)) std::filesystem::rename(wal, target.string() + "-wal", ec);
    std::filesystem::remove(file.string() + "-shm", ec);
    return target;
}

std::unique_ptr<ISettingsStore> InMemory(const std::string& why) {
    Log::Error("Settings store: " + why + "; settings are kept in memory only for this run");
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace

void SettingsStore::Install(std::unique_ptr<ISettingsStore> store) {
    Slot() = std::move(store);
}

std::unique_ptr<ISettingsStore> SettingsStore::Uninstall() {
    // Moving from a unique_ptr leaves it null, which is what makes the next Get() create a new
    // store.
    return std::move(Slot());
}

ISettingsStore& SettingsStore::Get() {
    std::unique_ptr<ISettingsStore>& store = Slot();
    if (!store) store = std::make_unique<MemorySettingsStore>();
    return *store;
}

std::unique_ptr<ISettingsStore> OpenSettingsStore(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) return InMemory("cannot create the data directory " + dataDir.string() + ": " + ec.message());

    const std::filesystem::path file = dataDir / kSettingsFileName;
    SqliteSettingsStore::OpenResult opened = SqliteSettingsStore::Open(file);
    if (opened.store) return std::move(opened.store);
    // The file may be sound but locked or out of reach, so it stays in place; only a Damaged
    // status goes on to the renaming below.
    if (opened.status == SqliteSettingsStore::OpenStatus::Unavailable) {
        return InMemory(file.string() + " " + opened.error);
    }

    std::string moveError;
    // The failed Open has already closed its connection, so this code holds no handle on the file
    // during the rename.
    std::filesystem::path movedTo = MoveAside(file, moveError);
    if (movedTo.empty()) {
        return InMemory(file.string() + " is damaged (" + opened.error +
                        ") and cannot be moved aside: " + moveError);
    }
    Log::Error("Settings store: " + file.string() + " is damaged (" + opened.error + "); moved it to " +
               movedTo.string() + " and started a fresh store");
    // Tried once only: a second failure ends in memory rather than moving files again.
    SqliteSettingsStore::OpenResult fresh = SqliteSettingsStore::Open(file);
    if (fresh.store) return std::move(fresh.store);
    return InMemory("cannot start a fresh " + file.string() + ": " + fresh.error);
}

SettingsRead ReadSettingsStore(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / kSettingsFileName;
    std::error_code ec;
    // A failed lookup also yields false but sets ec; it falls through to the open, so it is not
    // mistaken for a missing file.
    if (!std::filesystem::exists(file, ec) && !ec) return {std::make_unique<MemorySettingsStore>(), {}};
    SqliteSettingsStore::OpenResult opened = SqliteSettingsStore::OpenForReading(file);
    if (opened.store) return {std::move(opened.store), {}};
    const bool damaged = opened.status == SqliteSettingsStore::OpenStatus::Damaged;
    return {nullptr, file.string() + (damaged ? " is damaged (" : " cannot be read (") + opened.error +
                         (damaged ? "); it is left where it is for the game to move aside" : ")")};
}

}  // namespace pn
