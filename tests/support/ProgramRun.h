// Runs the game binary the way a player's shell would, without a shell: arguments passed as
// they are, SDL on its offscreen video and dummy audio drivers, and everything it prints
// kept. Every test that drives the real program goes through here.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pn::testing {

struct ProgramResult {
    int exitCode = -1;  // -1 when the program could not start or did not exit on its own
    std::string out;
    std::string err;
    std::vector<nlohmann::json> states;  // each line of OUT that is a whole JSON object, in order
};

// Variables added to (or replacing those in) the test's own environment.
using Environment = std::map<std::string, std::string>;

// Where the game binary is, for a test that must start it in the background itself.
const char* ProgramPath();

// The binary with ARGS.
ProgramResult RunProgram(const std::vector<std::string>& args, const Environment& env = {});

// The binary headless: SCRIPT run against the data in DATA_DIR, then EXTRA arguments.
ProgramResult RunScript(const std::filesystem::path& script, const std::filesystem::path& dataDir,
                        const std::vector<std::string>& extra = {}, const Environment& env = {});

// WORDS split at runs of spaces, for command lines written as one string.
std::vector<std::string> SplitWords(const std::string& words);

}  // namespace pn::testing
