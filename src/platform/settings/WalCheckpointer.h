// Moves the settings journal (the WAL) into the database on a thread of its own, so a frame
// waits for neither the copy nor its syncs. A checkpoint copies the journal's pages into
// settings.db and syncs both files, two fdatasyncs that cost a frame far more than its own
// commit; SQLite's automatic checkpoint runs them inside whichever commit crosses its
// threshold, on the main thread.
//
// The thread has its own connection to the file. After a commit that left the journal at
// kCheckpointPages or more the store asks for a checkpoint, and the thread runs a PASSIVE one,
// which takes no write lock, so a commit never waits for it. Once the journal is wholly copied
// the thread also starts it again from its beginning, by a write of its own (the database
// header's user version, written back unchanged): the first write into an emptied journal
// syncs the journal's new header, a third fdatasync that would otherwise fall on the next
// frame's commit. It does so only while no commit runs and none has come since the copy
// (CommitLock), so the journal stays about kCheckpointPages long.
//
// Writes that come faster than checkpoints end (many frames in a row, each with a commit, on a
// slow disk) would outrun it: a commit that leaves the journal at kMostPages or more waits for
// one checkpoint, after which its next commit starts the journal again. The journal therefore
// never holds more than kMostPages pages and one commit's. Desktop only: in a browser SQLite keeps a
// rollback journal.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace pn {

class WalCheckpointer {
public:
    // A checkpoint once the journal holds this many pages (of 4 KiB)...
    static constexpr int kCheckpointPages = 8;
    // ...and a commit that leaves it this long waits for one: the journal stays within 64 KiB
    // and one frame's pages, as when the main thread checkpointed every 16 pages.
    static constexpr int kMostPages = 16;

    // Opens FILE a second time for the thread, which then waits for requests; null, with WHY
    // saying why, when the file cannot be opened again.
    static std::unique_ptr<WalCheckpointer> Start(const std::filesystem::path& file, std::string& why);
    // Finishes a checkpoint under way, then ends the thread and closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Held by the store around each of its transactions, and by the thread while it restarts
    // the journal; one lock for every store of the process on the same file.
    std::mutex& CommitLock() { return *_commitLock; }
    // From the store connection's commit hook: the journal now holds PAGES pages.
    void Committed(int pages) { _journalPages.store(pages); }
    // After a commit, outside CommitLock: asks for a checkpoint when the journal is long
    // enough, and waits for one when it is too long (see above).
    void AfterCommit();

    // For tests: checkpoints run, and journal restarts made by the thread.
    int Checkpoints() const;
    int Restarts() const;

private:
    WalCheckpointer(sqlite3* db, std::shared_ptr<std::mutex> commitLock);
    void Run();
    // With the journal wholly copied (COPIED pages) and no commit since, starts it again;
    // false when it could not.
    bool RestartJournal(int copied);

    sqlite3* _db;
    std::shared_ptr<std::mutex> _commitLock;
    std::atomic<int> _journalPages{0};
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    bool _requested = false;
    bool _stopping = false;
    uint64_t _started = 0;   // checkpoints begun
    uint64_t _finished = 0;  // the last one ended
    int _restarts = 0;
    std::thread _thread;  // last: starts once everything above is set
};

}  // namespace pn
