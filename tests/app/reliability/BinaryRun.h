// A scratch folder and data directory for tests that play the real program as a hostile
// world would, run through the shared program runner.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/ProgramFolderTest.h"
#include "support/ProgramRun.h"

namespace pn::testing {

struct BinaryResult {
    int exitCode = -1;  // -1 when the program did not exit on its own (a signal)
    std::string out;
    std::string err;
};

class BinaryRunTest : public ProgramFolderTest {
protected:
    // ENVIRONMENT holds "NAME=value" words added to the program's environment; a hang is
    // bounded by the test's own timeout.
    BinaryResult Run(const std::string& args, const std::string& environment = "") {
        Environment env;
        for (const std::string& word : SplitWords(environment))
            if (const size_t at = word.find('='); at != std::string::npos && at > 0)
                env[word.substr(0, at)] = word.substr(at + 1);
        const ProgramResult program = RunProgram(SplitWords(args), env);
        // Kept as files too, for tests that read what a run printed afterwards.
        Write("stdout.txt", program.out);
        Write("stderr.txt", program.err);
        return {program.exitCode, program.out, program.err};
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
