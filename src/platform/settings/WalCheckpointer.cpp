// The settings journal's checkpoint thread (see WalCheckpointer.h).
#include "platform/settings/WalCheckpointer.h"

#ifndef __EMSCRIPTEN__

#include <sqlite3.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/log/Log.h"

namespace pn {
namespace {

// The commit lock of FILE, shared by every store of the process that has it open, so no store's
// restart write holds the file's write lock while another's commit waits for it.
std::shared_ptr<std::mutex> CommitLockOf(const std::filesystem::path& file) {
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<std::mutex>> registry;
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file, error);
    const std::string key = (error ? file : canonical).string();
    std::lock_guard lock(registryMutex);
    std::shared_ptr<std::mutex> shared = registry[key].lock();
    if (!shared) registry[key] = shared = std::make_shared<std::mutex>();
    return shared;
}

}  // namespace

std::unique_ptr<WalCheckpointer> WalCheckpointer::Start(const std::filesystem::path& file, std::string& why) {
    sqlite3* db = nullptr;
    // No CREATE: the store has just made the file.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // A checkpoint syncs the journal before copying it and the database after (NORMAL does);
    // the restart cuts a journal that grew long back to 64 KiB, as the store's own would.
    for (const char* pragma : {"PRAGMA synchronous = NORMAL", "PRAGMA journal_size_limit = 65536"}) {
        if (sqlite3_exec(db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            why = sqlite3_errmsg(db);
            sqlite3_close_v2(db);
            return nullptr;
        }
    }
    return std::unique_ptr<WalCheckpointer>(new WalCheckpointer(db, CommitLockOf(file)));
}

WalCheckpointer::WalCheckpointer(sqlite3* db, std::shared_ptr<std::mutex> commitLock)
    : _db(db), _commitLock(std::move(commitLock)), _thread([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
    sqlite3_close_v2(_db);
}

void WalCheckpointer::AfterCommit() {
    const int pages = _journalPages.load();
    if (pages < kCheckpointPages) return;
    std::unique_lock lock(_mutex);
    // A checkpoint under way may have begun before this commit: wait for one begun after it.
    const uint64_t wanted = _started + 1;
    _requested = true;
    _wake.notify_one();
    if (pages >= kMostPages) _done.wait(lock, [&] { return _finished >= wanted || _stopping; });
}

int WalCheckpointer::Checkpoints() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_finished);
}

int WalCheckpointer::Restarts() const {
    std::lock_guard lock(_mutex);
    return _restarts;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _requested || _stopping; });
        if (_stopping) return;
        _requested = false;
        const uint64_t run = ++_started;
        lock.unlock();
        int journalPages = 0, copiedPages = 0;
        const int code =
            sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &journalPages, &copiedPages);
        // Busy only while another checkpoint runs (the store's own, on a full disk): the next
        // request tries again, as it does after a failure, which leaves the journal as it was.
        if (code != SQLITE_OK && (code & 0xFF) != SQLITE_BUSY)
            Log::Warning(std::string("Settings store: journal checkpoint failed: ") + sqlite3_errmsg(_db));
        lock.lock();
        _finished = run;
        _done.notify_all();
        if (code == SQLITE_OK && journalPages > 0 && copiedPages == journalPages) {
            lock.unlock();
            const bool restarted = RestartJournal(copiedPages);
            lock.lock();
            // Commits came during the copy: copy again, so the journal is restarted here
            // rather than by the next commit.
            if (!restarted && _journalPages.load() >= kCheckpointPages) _requested = true;
        }
    }
}

bool WalCheckpointer::RestartJournal(int copied) {
    // A commit under way starts the journal again itself; one made since the copy left pages
    // to copy first, which the next checkpoint does.
    std::unique_lock commit(*_commitLock, std::try_to_lock);
    if (!commit || _journalPages.load() != copied) return false;
    sqlite3_stmt* read = nullptr;
    std::optional<int> version;
    if (sqlite3_prepare_v2(_db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW)
        version = sqlite3_column_int(read, 0);
    sqlite3_finalize(read);
    if (!version) return false;
    const std::string write = "PRAGMA user_version = " + std::to_string(*version);
    if (sqlite3_exec(_db, write.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    _journalPages.store(1);  // the page just written
    std::lock_guard lock(_mutex);
    ++_restarts;
    return true;
}

}  // namespace pn

#endif
