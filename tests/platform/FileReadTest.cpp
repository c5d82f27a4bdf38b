// Reading a whole small file: its text up to the limit, and a clear reason for a missing
// file, a folder, a FIFO (refused at once, never waited on) and a file past the limit.
#include "platform/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace pn {
namespace {

namespace fs = std::filesystem;

TEST(ReadFileText, ReadsAWholeFileUpToItsLimit) {
    testing::TempDir dir;
    std::ofstream(dir.Path() / "ten.txt", std::ios::binary) << "0123456789";
    std::ofstream(dir.Path() / "empty.txt");
    std::string error;
    EXPECT_EQ(ReadFileText(dir.Path() / "ten.txt", 10, error), "0123456789");
    EXPECT_EQ(ReadFileText(dir.Path() / "empty.txt", 10, error), "");
    EXPECT_TRUE(error.empty()) << error;
}

TEST(ReadFileText, RefusesWhatIsNoSmallRegularFileWithTheReason) {
    testing::TempDir dir;
    std::ofstream(dir.Path() / "eleven.txt", std::ios::binary) << "0123456789A";
    fs::create_directories(dir.Path() / "folder");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
    std::ofstream(dir.Path() / "big.txt", std::ios::binary) << std::string((1 << 20) + 1, 'x');
    const struct {
        const char* name;
        uintmax_t limit;
        const char* reason;
    } cases[] = {
        {"missing.txt", 10, "does not exist"},        {"folder", 10, "is not a regular file"},
        {"fifo", 10, "is not a regular file"},        {"eleven.txt", 10, "is larger than 10 bytes"},
        {"big.txt", 1 << 20, "is larger than 1 MiB"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ReadFileText(dir.Path() / c.name, c.limit, error), std::nullopt) << c.name;
        EXPECT_EQ(error, c.reason) << c.name;
    }
}

}  // namespace
}  // namespace pn
