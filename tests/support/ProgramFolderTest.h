// The fixture of every test that runs the program in a fresh temporary folder: the folder
// (removed afterwards), a data directory inside it, and the files a run takes and leaves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileRead.h"
#include "support/TempDir.h"

namespace pn::testing {

class ProgramFolderTest : public ::testing::Test {
protected:
    ProgramFolderTest() { std::filesystem::create_directories(DataDir()); }

    TempDir temp;
    const std::filesystem::path& dir = temp.Path();

    std::filesystem::path DataDir() const { return dir / "data"; }

    // FILE's bytes; empty when it is missing (a run that wrote no log) or cannot be read.
    static std::string Read(const std::filesystem::path& file) {
        constexpr uintmax_t kLargestOutput = uintmax_t{256} << 20;
        std::string error;
        return ReadFileText(file, kLargestOutput, error).value_or("");
    }
    // Writes TEXT to NAME in the folder (creating its folders) and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = dir / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }
};

}  // namespace pn::testing
