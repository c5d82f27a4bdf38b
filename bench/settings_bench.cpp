// Cost of one write-through of an int to the settings store, against a bare SQLite upsert of
// the same row with the same journal and sync settings, measured side by side in one run
// (the "ratio" counter; the budget is close to 1). Then the store against the usual mobile
// approach, rewriting a 4 KB preferences file with fsync and an atomic rename, side by side
// in one run ("speedup", the budget is at least 10), with a bare upsert under
// synchronous=FULL (an fsync per commit) as the reference of what a sync per write costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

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

// The same table and settings as the store, driven through one prepared statement and nothing else.
class BareSqlite {
public:
    explicit BareSqlite(const fs::path& file, const char* synchronous = "NORMAL") {
        sqlite3_open(file.c_str(), &_db);
        const std::string pragmas =
            std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = ") + synchronous;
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

void BM_WriteThroughIntVersusBareUpsert(benchmark::State& state) {
    BenchDir dir;
    auto store = pn::SqliteSettingsStore::Open(dir.path / "settings.db").store;
    BareSqlite bare(dir.path / "bare.db");
    Clock::duration storeTime{}, bareTime{};
    int value = 0;
    for (auto _ : state) {
        ++value;
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(bare.Upsert("TotalCoin", value));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(store->SetInt("TotalCoin", value));
        auto t2 = Clock::now();
        bareTime += t1 - t0;
        storeTime += t2 - t1;
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["store_us"] = std::chrono::duration<double, std::micro>(storeTime).count() / n;
    state.counters["bare_us"] = std::chrono::duration<double, std::micro>(bareTime).count() / n;
    state.counters["ratio"] = static_cast<double>(storeTime.count()) / static_cast<double>(bareTime.count());
}
BENCHMARK(BM_WriteThroughIntVersusBareUpsert)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    BenchDir dir;
    auto store = pn::SqliteSettingsStore::Open(dir.path / "settings.db").store;
    store->SetInt("TotalCoin", 5);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("TotalCoin"));
}
BENCHMARK(BM_ReadInt)->Unit(benchmark::kMicrosecond);

// Write the whole file beside the old one, fsync it, rename it over: what a mobile
// preferences file does on every commit.
void RewriteWithFsync(const fs::path& file, std::string& content, int value) {
    const fs::path temp = file.string() + ".tmp";
    content.replace(0, 12, std::to_string(1000000000 + value));
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(write(fd, content.data(), content.size()));
    fsync(fd);
    close(fd);
    fs::rename(temp, file);
}

void BM_RewriteFourKilobyteFileWithFsync(benchmark::State& state) {
    BenchDir dir;
    std::string content(4096, 'p');
    int value = 0;
    for (auto _ : state) RewriteWithFsync(dir.path / "prefs.xml", content, ++value);
}
BENCHMARK(BM_RewriteFourKilobyteFileWithFsync)->Unit(benchmark::kMicrosecond);

void BM_WriteThroughVersusFileRewriteWithFsync(benchmark::State& state) {
    BenchDir dir;
    auto store = pn::SqliteSettingsStore::Open(dir.path / "settings.db").store;
    BareSqlite fullSync(dir.path / "full.db", "FULL");
    std::string content(4096, 'p');
    Clock::duration storeTime{}, rewriteTime{}, fullSyncTime{};
    int value = 0;
    for (auto _ : state) {
        ++value;
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(store->SetInt("TotalCoin", value));
        auto t1 = Clock::now();
        RewriteWithFsync(dir.path / "prefs.xml", content, value);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(fullSync.Upsert("TotalCoin", value));
        auto t3 = Clock::now();
        storeTime += t1 - t0;
        rewriteTime += t2 - t1;
        fullSyncTime += t3 - t2;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["store_us"] = std::chrono::duration<double, std::micro>(storeTime).count() / n;
    state.counters["rewrite_us"] = std::chrono::duration<double, std::micro>(rewriteTime).count() / n;
    state.counters["full_sync_us"] = std::chrono::duration<double, std::micro>(fullSyncTime).count() / n;
    state.counters["speedup"] =
        static_cast<double>(rewriteTime.count()) / static_cast<double>(storeTime.count());
}
BENCHMARK(BM_WriteThroughVersusFileRewriteWithFsync)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
