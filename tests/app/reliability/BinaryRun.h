// Runs the real program in a scratch folder and collects its exit code, standard output and
// standard error, for tests that play the game as a hostile world would.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace pn::testing {

struct BinaryResult {
    int exitCode = -1;  // -1 when the program did not exit on its own (a signal)
    std::string out;
    std::string err;
};

class BinaryRunTest : public ::testing::Test {
protected:
    TempDir scratch;

    BinaryRunTest() { std::filesystem::create_directories(DataDir()); }
    std::filesystem::path DataDir() const { return scratch.Path() / "data"; }

    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = scratch.Path() / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }
    // ENVIRONMENT is prefixed to the command line ("NAME=value ...").
    BinaryResult Run(const std::string& args, const std::string& environment = "") {
        const auto out = scratch.Path() / "stdout.txt", err = scratch.Path() / "stderr.txt";
        const std::string command = environment + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                                    PN_BINARY + " " + args + " >" + out.string() + " 2>" + err.string() +
                                    " </dev/null";
        const int status = std::system(command.c_str());
        BinaryResult result;
        // The shell reports a program killed by signal N as exit status 128 + N.
        if (WIFEXITED(status) && WEXITSTATUS(status) < 128) result.exitCode = WEXITSTATUS(status);
        result.out = Read(out);
        result.err = Read(err);
        return result;
    }
    BinaryResult RunScript(const std::string& script, const std::string& extraArgs = "",
                           const std::string& environment = "") {
        const auto file = Write("script.txt", script);
        return Run(
            "--headless --script " + file.string() + " --data-dir " + DataDir().string() + " " + extraArgs,
            environment);
    }
};

}  // namespace pn::testing
