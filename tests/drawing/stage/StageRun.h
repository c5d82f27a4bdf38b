// Runs the real binary headless on the game scene with a script, in a fresh data
// directory per test, and reads back its state lines, log and stored values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProgramFolderTest.h"
#include "support/ProgramRun.h"

namespace pn::stage_test {

namespace fs = std::filesystem;

struct StageRun {
    int exitCode = -1;
    std::vector<nlohmann::json> states;  // one per `state` line
    std::string log;
    std::string err;
};

class StageScenario : public testing::ProgramFolderTest {
protected:
    // The binary with ARGS (words split at spaces); its output goes to OUT and ERR.
    int Shell(const std::string& args, const fs::path& out, const fs::path& err) const {
        const testing::ProgramResult run = testing::RunProgram(testing::SplitWords(args));
        std::ofstream(out) << run.out;
        std::ofstream(err) << run.err;
        return run.exitCode;
    }

    // Stores VALUE under KEY with `prefs set`, as a player's earlier runs would have.
    void StoreInt(const std::string& key, int value) const {
        Shell(
            "prefs set " + key + " --int " + std::to_string(value) + " --data-dir " + (dir / "data").string(),
            dir / "o.txt", dir / "e.txt");
    }

    // Command-line arguments for a --config that serves REMOTE_JSON as the fetched remote
    // configuration (no remote source when empty) and ADS as the local ad network's
    // settings (its defaults when empty).
    std::string ServeRemote(const std::string& remoteJson, const std::string& ads = "") const {
        std::string config;
        if (!remoteJson.empty()) {
            std::ofstream(dir / "remote.json") << remoteJson;
            config = R"("remoteConfig": {"url": "file://)" + (dir / "remote.json").string() + R"("})";
        }
        if (!ads.empty()) config += (config.empty() ? "" : ", ") + std::string(R"("ads": )") + ads;
        std::ofstream(dir / "config.json") << "{" << config << "}";
        return "--config " + (dir / "config.json").string();
    }

    // SCRIPT on the game scene; EXTRA goes on the command line (for example "--lang ja").
    StageRun Play(const std::string& script, const std::string& extra = "") const {
        // The first frame sets up the level.
        std::ofstream(dir / "script.txt") << "frames 1\n" << script;
        std::vector<std::string> args{"--scene", "GameScene", "--seed",
                                      "1",       "--log",     (dir / "log.txt").string()};
        for (std::string& word : testing::SplitWords(extra)) args.push_back(std::move(word));
        const testing::ProgramResult program = testing::RunScript(dir / "script.txt", dir / "data", args);
        StageRun run;
        run.exitCode = program.exitCode;
        run.states = program.states;
        run.log = Read(dir / "log.txt");
        run.err = program.err;
        return run;
    }

    // Every stored value, as `prefs dump` prints it.
    nlohmann::json Stored() const {
        return nlohmann::json::parse(
            testing::RunProgram({"prefs", "dump", "--data-dir", (dir / "data").string()}).out);
    }

    // The stored int under KEY; a missing key reads 0, as the game reads it.
    static int StoredInt(const nlohmann::json& prefs, const std::string& key) {
        return prefs.contains(key) ? prefs[key]["value"].get<int>() : 0;
    }

    // The "draw result:" lines of the log, in order.
    static std::vector<std::string> DrawResults(const std::string& log) {
        std::vector<std::string> found;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if (auto at = line.find("draw result:"); at != std::string::npos)
                found.push_back(line.substr(at));
        return found;
    }
};

// Solves the current stage, waits for Next, presses it and waits for the next level.
// The rating dialog asks once, at the fourth cleared level, and a won pen's panel shows 0.9 s
// after the success; both lie over Next, so both are put away first. From the fourth
// cleared level an interstitial may follow Next; it is closed once it can be.
inline const char* kSolveAndNext =
    "answer\nwait 1.2\ntapif RatingNotNowButton\ntapif SkinGetButton\ntap NextButton\nwait 2.2\nwait 1\n"
    "tapif AdCloseButton\nwait 0.2\n";

}  // namespace pn::stage_test
