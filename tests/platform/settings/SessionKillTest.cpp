// A scripted session of the real game (pens won, a rating, an interstitial, a room purchase)
// killed with SIGKILL at each of its writes to the settings journal, through strace's fault
// injection. Every killed run must leave a state that the uninterrupted run held at a frame
// boundary; a state it never held is torn (a won pen lost, a room item kept with its coins).
#include <fcntl.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings/FrameTrace.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;
using pn::testing::TempDir;

// The most journal writes one thread made in a trace of `strace -f -o FILE` (each line starts
// with the thread's id).
int MostWritesOfOneThread(const fs::path& file) {
    std::map<std::string, int> writesOf;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);)
        if (line.find("pwrite64(") != std::string::npos) ++writesOf[line.substr(0, line.find(' '))];
    int most = 0;
    for (const auto& [thread, count] : writesOf) most = std::max(most, count);
    return most;
}

// Runs ARGV with its output discarded and ENV added; the wait status.
int RunCommand(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The leak check of a sanitizer build cannot run under a tracer and would fail every run.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> pointers;
        for (const std::string& word : argv) pointers.push_back(const_cast<char*>(word.c_str()));
        pointers.push_back(nullptr);
        execvp(pointers[0], pointers.data());
        _exit(127);
    }
    int status = -1;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

bool StraceWorks() {
    const int status = RunCommand({"strace", "-qq", "-o", "/dev/null", "-e", "trace=none", "true"});
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One stored state as one comparable text: floats as the float they are, whatever width
// the JSON writer gave them.
std::string Canonical(const nlohmann::json& state) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, entry] : state.items()) {
        nlohmann::json shown = {{"type", entry.at("type")}, {"value", entry.at("value")}};
        if (entry.at("type") == "float") {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, entry.at("value").get<float>()).ptr;
            shown["value"] = std::string(text, end);
        }
        out[key] = std::move(shown);
    }
    return out.dump();
}

class SessionKill : public ::testing::Test {
protected:
    TempDir temp;
    const fs::path& dir = temp.Path();

    void SetUp() override {
        if (!StraceWorks()) {
            // CI installs strace, so there the kill test must run rather than quietly skip.
            if (std::getenv("CI")) FAIL() << "strace cannot trace here, and CI must run the kill test";
            GTEST_SKIP() << "strace cannot trace here";
        }
        // Short pen phases, an early room and coins from earlier play bring every kind of write
        // within five levels: two pens, the rating at the fourth, an interstitial, an item.
        std::ofstream(dir / "remote.json") << R"({"PenSkinProgressCount": 2, "RoomBtnFirstShow": 1})";
        std::ofstream(dir / "config.json")
            << R"({"remoteConfig": {"url": "file://)" << (dir / "remote.json").string()
            << R"("}, "ads": {"fill": 1.0, "loadSeconds": 0.1}})";
        std::ofstream script(dir / "session.txt");
        // The fetch lands before play, so every run sees the same values; the wait also brings the
        // fifth Next past the interstitial pacing of 30 s.
        script << "frames 1\nwait 8\n";
        for (int level = 1; level <= 5; ++level)
            script << "answer\nwait 1.2\ntapif RatingStar5\ntapif RatingSubmitButton\ntapif SkinGetButton\n"
                      "tap NextButton\nwait 3.2\ntapif AdCloseButton\nwait 0.2\n";
        script << "tap RoomOpenButton\ntap BuyButton\nwait 1.2\ntap RoomCloseButton\nquit\n";
    }

    // A data directory holding what earlier play left: 60 coins.
    static void Prepare(const fs::path& data) {
        fs::create_directories(data);
        testing::RunProgram({"prefs", "set", "TotalCoin", "--int", "60", "--data-dir", data.string()});
    }

    std::vector<std::string> Game(const fs::path& data) const {
        return {testing::ProgramPath(),
                "--headless",
                "--script",
                (dir / "session.txt").string(),
                "--data-dir",
                data.string(),
                "--config",
                (dir / "config.json").string(),
                "--scene",
                "GameScene",
                "--seed",
                "1",
                "--now",
                "2024-01-01T00:00:00Z"};
    }

    // The game under strace, filtered to the journal of DATA's store, with OPTIONS.
    std::vector<std::string> Traced(const fs::path& data, const std::vector<std::string>& options) const {
        std::vector<std::string> argv{
            "strace", "-f", "-qq", "-e", "trace=pwrite64", "-P", (data / "settings.db-wal").string()};
        argv.insert(argv.end(), options.begin(), options.end());
        for (std::string& word : Game(data)) argv.push_back(std::move(word));
        return argv;
    }
};

TEST_F(SessionKill, AKillAtAnyJournalWriteLeavesAStateTheGameHeldAtAFrameBoundary) {
    const auto started = std::chrono::steady_clock::now();
    const fs::path whole = dir / "whole";
    Prepare(whole);
    const int status = RunCommand(Traced(whole, {"-o", (dir / "writes.txt").string()}),
                                  {{FrameTrace::kEnvironmentName, (dir / "frames.jsonl").string()}});
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the uninterrupted run failed: " << status;

    const nlohmann::json end = nlohmann::json::parse(
        testing::RunProgram({"prefs", "dump", "--raw", "--data-dir", whole.string()}).out);
    for (const char* key : {"RoomLevel", "ALREADY_RATED", "InterstitialShowTimes"})
        ASSERT_EQ(end[key]["value"], 1) << key << " in " << end.dump();
    ASSERT_EQ(end["PenSkinSelectedId"]["value"], 2) << "two pens won";

    nlohmann::json before = nlohmann::json::object();
    before["TotalCoin"] = {{"type", "int"}, {"value", 60}};
    std::set<std::string> held{Canonical(before)};
    std::ifstream frames(dir / "frames.jsonl");
    for (std::string line; std::getline(frames, line);) held.insert(Canonical(nlohmann::json::parse(line)));
    std::ifstream writesFile(dir / "writes.txt");
    int writes = 0;
    for (std::string line; std::getline(writesFile, line);)
        if (line.find("pwrite64(") != std::string::npos) ++writes;
    ASSERT_GT(writes, 20) << "the session wrote its progress too little to test";
    ASSERT_GT(held.size(), 10u);

    std::mutex mutex;
    std::vector<std::string> torn;
    std::vector<int> survived;  // kill points the run reached and outlived
    int shorter = 0;            // runs that ended before their kill point
    std::atomic<int> next{1};
    auto worker = [&] {
        for (int n = next++; n <= writes; n = next++) {
            const fs::path data = dir / ("kill" + std::to_string(n));
            Prepare(data);
            const fs::path trace = dir / ("writes" + std::to_string(n) + ".txt");
            const int killed =
                RunCommand(Traced(data, {"-o", trace.string(), "-e",
                                         "inject=pwrite64:signal=SIGKILL:when=" + std::to_string(n)}));
            const testing::ProgramResult dump =
                testing::RunProgram({"prefs", "dump", "--raw", "--data-dir", data.string()});
            const int written = MostWritesOfOneThread(trace);
            std::lock_guard lock(mutex);
            // The journal's checkpoints run on a thread of their own, so how often the journal
            // is started again, and by which thread, varies from run to run: a run may write
            // fewer times than the uninterrupted one and end before the last kill points. Only a
            // run that made the Nth write (strace counts each thread's own) and lived failed.
            if (!WIFSIGNALED(killed) && written >= n) survived.push_back(n);
            if (!WIFSIGNALED(killed) && written < n) ++shorter;
            if (dump.exitCode != 0) {
                torn.push_back("write " + std::to_string(n) + ": prefs dump failed: " + dump.err);
                continue;
            }
            const std::string state = Canonical(nlohmann::json::parse(dump.out));
            if (!held.contains(state)) torn.push_back("write " + std::to_string(n) + ": " + state);
            fs::remove_all(data);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, 4u); ++i)
        workers.emplace_back(worker);
    for (std::thread& w : workers) w.join();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "kill points: " << writes << ", states held at frame boundaries: " << held.size()
              << ", torn: " << torn.size() << ", runs that wrote too few times to reach theirs: " << shorter
              << ", " << seconds << " s\n";
    EXPECT_LE(shorter, writes / 4) << "too few kill points were reached";
    EXPECT_TRUE(survived.empty()) << survived.size() << " runs were not killed, the first at write "
                                  << survived.front();
    EXPECT_TRUE(torn.empty()) << torn.size() << " torn states, the first: " << torn.front();
}

}  // namespace
}  // namespace pn
