// What a frame pays to store a value: one write-through (a Set and the frame boundary's commit)
// timed one at a time, taking turns with three bare SQLite upserts of the same row, each in a
// database of its own, in one run: once with a frame's idle time between writes, as the game makes
// them, and once back to back. The bare upserts: one with SQLite's defaults (a checkpoint every
// 1000 pages, inside its commits; in a run of 600 writes it never checkpoints), one bounded as the
// store's journal is (every 16 pages, cut back to 64 KiB) the way SQLite bounds it, inside the
// commit that crosses the bound, and one with the defaults that skips the table's type check as the
// store's connection does. Then the write-through beside the usual mobile approach, rewriting a
// 4 KB preferences file with fsync and an atomic rename, taking turns with a bare upsert the same
// way, and a bare upsert under synchronous=FULL (an fsync per commit) as the reference of what a
// sync per write costs.
//
// Each figure is a mean over every write, slow ones included: a write that runs a journal
// checkpoint (two fdatasyncs) costs a hundred ordinary ones, and a frame that pays for it is a
// dropped frame, so the median alone would hide it. The counters: store_us, bare_us, bounded_us,
// rewrite_us, full_sync_us (means), store_p50_us and bare_p50_us (medians), unchecked_us,
// store_max_us and bare_max_us, ratio (the store's mean over the default bare upsert's; the budget
// is 1.3), ratio_bounded and ratio_unchecked (over the other two), speedup (the rewrite's mean over
// the store's; the budget is at least 10) and bare_speedup (the rewrite's over the bare upsert's:
// what the disk allows any commit without a sync). Run with --benchmark_repetitions=5 for min /
// median / max; bench/README.md has the figures.
//
// What a write-through does beside a bare upsert, by strace and perf: an ordinary commit makes the
// same system calls (six lock calls on the -shm file, two writes to the journal, no sync), less the
// two heap calls of the type check the store skips (see SqliteSettingsStore.cpp). Every 8th commit
// also wakes the checkpoint thread; the commit after the thread restarts the journal rereads two
// pages the other connection changed. Back to back, faster than a checkpoint and its three
// fdatasyncs end, a commit that leaves 16 pages waits for one: that is the journal's bound, which
// the default bare upsert does not keep and the bounded one pays inside its commit.
//
// Earlier versions of this benchmark timed only Set (a map update against an SQLite commit) or
// summed whole runs of writes, so the checkpoint the store then ran on the main thread every 16
// pages fell now and then into the sum; timed one write at a time, that store read 3.8 to 4.9 times
// the bare upsert on the mean.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct BenchDir {
    fs::path path = fs::temp_directory_path() / ("pn-settings-bench-" + std::to_string(getpid()));
    BenchDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~BenchDir() { fs::remove_all(path); }
};

// The same table and settings as the store (WAL, synchronous as given), SQLite's defaults
// otherwise, driven through one prepared statement and nothing else.
class BareSqlite {
public:
    // How often SQLite checkpoints the journal, inside the commit that crosses the bound.
    enum class Journal {
        SqliteDefault,  // every 1000 pages
        StoreBound,     // every 16 pages, cut back to 64 KiB: the store's bound, SQLite's way
    };
    // Whether the table's CHECK on the type runs, as the store's connection skips it.
    enum class TypeCheck { Run, Skip };

    explicit BareSqlite(const fs::path& file, const char* synchronous = "NORMAL",
                        Journal journal = Journal::SqliteDefault, TypeCheck check = TypeCheck::Run) {
        sqlite3_open(file.c_str(), &_db);
        std::string pragmas = std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = ") + synchronous;
        if (journal == Journal::StoreBound)
            pragmas += "; PRAGMA wal_autocheckpoint = 16; PRAGMA journal_size_limit = 65536";
        if (check == TypeCheck::Skip) pragmas += "; PRAGMA ignore_check_constraints = ON";
        sqlite3_exec(_db, pragmas.c_str(), nullptr, nullptr, nullptr);
        sqlite3_exec(
            _db,
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK "
            "(type IN ('int', 'float', 'string')), value NOT NULL) WITHOUT ROWID",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(_db,
                           "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO "
                           "UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &_upsert, nullptr);
    }
    ~BareSqlite() {
        sqlite3_finalize(_upsert);
        sqlite3_close(_db);
    }
    bool Upsert(const char* key, int value) {
        sqlite3_bind_text(_upsert, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(_upsert, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(_upsert, 3, value);
        bool done = sqlite3_step(_upsert) == SQLITE_DONE;
        sqlite3_reset(_upsert);
        return done;
    }

private:
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};

// One write-through as the game makes it: the value set, then the frame boundary's commit.
bool WriteThrough(pn::SqliteSettingsStore& store, int value) {
    const bool kept = store.SetInt("TotalCoin", value);
    store.CommitFrame();
    return kept && store.PendingWriteCount() == 0;
}

// The times of one kind of write, in microseconds.
class Samples {
public:
    template <typename Write>
    void Time(Write&& write) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(write());
        _us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    double Mean() const {
        return std::accumulate(_us.begin(), _us.end(), 0.0) / static_cast<double>(_us.size());
    }
    double Median() {
        std::nth_element(_us.begin(), _us.begin() + static_cast<ptrdiff_t>(_us.size() / 2), _us.end());
        return _us[_us.size() / 2];
    }
    double Max() const { return *std::max_element(_us.begin(), _us.end()); }
    double Last() const { return _us.back(); }

private:
    std::vector<double> _us;
};

// The argument is the idle time between two writes, in microseconds: 16667 for a frame at
// 60 Hz, when the game writes at most once, and 0 for writes back to back.
void BM_WriteThroughIntVersusBareUpsert(benchmark::State& state) {
    BenchDir dir;
    auto store = pn::SqliteSettingsStore::Open(dir.path / "settings.db").store;
    BareSqlite bare(dir.path / "bare.db");
    BareSqlite bounded(dir.path / "bounded.db", "NORMAL", BareSqlite::Journal::StoreBound);
    BareSqlite unchecked(dir.path / "unchecked.db", "NORMAL", BareSqlite::Journal::SqliteDefault,
                         BareSqlite::TypeCheck::Skip);
    const std::chrono::microseconds idle(state.range(0));
    Samples storeTimes, bareTimes, boundedTimes, uncheckedTimes;
    int value = 0;
    for (auto _ : state) {
        ++value;
        const std::function<void()> writes[] = {
            [&] { storeTimes.Time([&] { return WriteThrough(*store, value); }); },
            [&] { bareTimes.Time([&] { return bare.Upsert("TotalCoin", value); }); },
            [&] { boundedTimes.Time([&] { return bounded.Upsert("TotalCoin", value); }); },
            [&] { uncheckedTimes.Time([&] { return unchecked.Upsert("TotalCoin", value); }); }};
        // Turn about which goes first, so none always finds the caches another left.
        for (size_t i = 0; i < std::size(writes); ++i)
            writes[(i + static_cast<size_t>(value)) % std::size(writes)]();
        state.SetIterationTime(storeTimes.Last() * 1e-6);  // the reported time is the store's
        if (idle.count() > 0) std::this_thread::sleep_for(idle);
    }
    state.counters["store_us"] = storeTimes.Mean();
    state.counters["bare_us"] = bareTimes.Mean();
    state.counters["bounded_us"] = boundedTimes.Mean();
    state.counters["store_p50_us"] = storeTimes.Median();
    state.counters["bare_p50_us"] = bareTimes.Median();
    state.counters["store_max_us"] = storeTimes.Max();
    state.counters["bare_max_us"] = bareTimes.Max();
    state.counters["ratio"] = storeTimes.Mean() / bareTimes.Mean();
    state.counters["unchecked_us"] = uncheckedTimes.Mean();
    state.counters["ratio_bounded"] = storeTimes.Mean() / boundedTimes.Mean();
    state.counters["ratio_unchecked"] = storeTimes.Mean() / uncheckedTimes.Mean();
}
BENCHMARK(BM_WriteThroughIntVersusBareUpsert)
    ->Arg(16667)
    ->Iterations(600)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    BenchDir dir;
    auto store = pn::SqliteSettingsStore::Open(dir.path / "settings.db").store;
    store->SetInt("TotalCoin", 5);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("TotalCoin"));
}
BENCHMARK(BM_ReadInt)->Unit(benchmark::kMicrosecond);

// Write the whole file beside the old one, fsync it, rename it over: what a mobile
// preferences file does on every commit.
bool RewriteWithFsync(const fs::path& file, std::string& content, int value) {
    const fs::path temp = file.string() + ".tmp";
    content.replace(0, 12, std::to_string(1000000000 + value));
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool written = write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    fsync(fd);
    close(fd);
    fs::rename(temp, file);
    return written;
}

void BM_RewriteFourKilobyteFileWithFsync(benchmark::State& state) {
    BenchDir dir;
    std::string content(4096, 'p');
    int value = 0;
    for (auto _ : state) benchmark::DoNotOptimize(RewriteWithFsync(dir.path / "prefs.xml", content, ++value));
}
BENCHMARK(BM_RewriteFourKilobyteFileWithFsync)->Unit(benchmark::kMicrosecond);

void BM_WriteThroughVersusFileRewriteWithFsync(benchmark::State& state) {
    BenchDir dir;
    auto store = pn::SqliteSettingsStore::Open(dir.path / "settings.db").store;
    BareSqlite bare(dir.path / "bare.db");
    BareSqlite fullSync(dir.path / "full.db", "FULL");
    std::string content(4096, 'p');
    Samples storeTimes, bareTimes, rewriteTimes, fullSyncTimes;
    int value = 0;
    for (auto _ : state) {
        ++value;
        auto timeStore = [&] { storeTimes.Time([&] { return WriteThrough(*store, value); }); };
        auto timeBare = [&] { bareTimes.Time([&] { return bare.Upsert("TotalCoin", value); }); };
        // Either sync may leave the disk busy for what comes next: each write follows each in turn.
        if (value % 2) {
            timeStore();
            rewriteTimes.Time([&] { return RewriteWithFsync(dir.path / "prefs.xml", content, value); });
            timeBare();
            fullSyncTimes.Time([&] { return fullSync.Upsert("TotalCoin", value); });
        } else {
            timeBare();
            rewriteTimes.Time([&] { return RewriteWithFsync(dir.path / "prefs.xml", content, value); });
            timeStore();
            fullSyncTimes.Time([&] { return fullSync.Upsert("TotalCoin", value); });
        }
        state.SetIterationTime(storeTimes.Last() * 1e-6);
    }
    state.counters["store_us"] = storeTimes.Mean();
    state.counters["bare_us"] = bareTimes.Mean();
    state.counters["rewrite_us"] = rewriteTimes.Mean();
    state.counters["full_sync_us"] = fullSyncTimes.Mean();
    state.counters["store_p50_us"] = storeTimes.Median();
    state.counters["speedup"] = rewriteTimes.Mean() / storeTimes.Mean();
    state.counters["bare_speedup"] = rewriteTimes.Mean() / bareTimes.Mean();
}
BENCHMARK(BM_WriteThroughVersusFileRewriteWithFsync)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
