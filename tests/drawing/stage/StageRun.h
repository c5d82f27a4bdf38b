// Runs the real binary headless on the game scene with a script, in a fresh data
// directory per test, and reads back its state lines, log and stored values.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace pn::stage_test {

namespace fs = std::filesystem;

struct StageRun {
    int exitCode = -1;
    std::vector<nlohmann::json> states;  // one per `state` line
    std::string log;
    std::string err;
};

class StageScenario : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              (std::string("pn_stage_") + info->test_suite_name() + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int Shell(const std::string& args, const fs::path& out, const fs::path& err) const {
        const std::string command = std::string("SDL_VIDEODRIVER=offscreen ") + PN_BINARY + " " + args +
                                    " >" + out.string() + " 2>" + err.string();
        const int status = std::system(command.c_str());
        return WEXITSTATUS(status);
    }

    // SCRIPT on the game scene; EXTRA goes on the command line (for example "--lang ja").
    StageRun Play(const std::string& script, const std::string& extra = "") const {
        // The first frame sets up the level.
        std::ofstream(dir / "script.txt") << "frames 1\n" << script;
        StageRun run;
        run.exitCode = Shell("--headless --scene GameScene --seed 1 --script " +
                                 (dir / "script.txt").string() + " --data-dir " + (dir / "data").string() +
                                 " --log " + (dir / "log.txt").string() + " " + extra,
                             dir / "out.txt", dir / "err.txt");
        std::istringstream lines(Read(dir / "out.txt"));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line.front() == '{') run.states.push_back(nlohmann::json::parse(line));
        run.log = Read(dir / "log.txt");
        run.err = Read(dir / "err.txt");
        return run;
    }

    // Every stored value, as `prefs dump` prints it.
    nlohmann::json Stored() const {
        Shell("prefs dump --data-dir " + (dir / "data").string(), dir / "prefs.txt", dir / "prefs_err.txt");
        return nlohmann::json::parse(Read(dir / "prefs.txt"));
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
// A won pen's panel (0.9 s after the success) is closed before Next.
inline const char* kSolveAndNext = "answer\nwait 1.2\ntapif SkinGetButton\ntap NextButton\nwait 2.2\n";

}  // namespace pn::stage_test
