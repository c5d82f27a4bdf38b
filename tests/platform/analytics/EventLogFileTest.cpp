// Event lines on disk: appended across restarts, and a file that cannot be written costs the
// events with one warning, never the game.
#include "platform/analytics/EventLogFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/analytics/LocalAnalyticsSdks.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "support/TempDir.h"

namespace pn {
namespace {

// Writes events through LocalAnalytics or directly through EventLogFile, then reads the file back
// from disk, line by line here or byte for byte with Content. The clock is passed in as a function
// with a fixed time, which lets whole lines be compared. Torn files and full disks are staged by
// hand, and a LogCapture made before the appends holds the warnings they cause.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(EventLogFile, EachRunAppendsItsOwnLines) {
    testing::TempDir dir;
    const auto now = *WallClock::ParseIso8601("2026-12-23T08:00:00Z");
    const auto files = LocalAnalyticsFilesIn(dir.Path());
    LocalAnalytics first(EventLogFile(files.events, "one", [&] { return now; }));
    // The line break in the value must be written as an escape: a raw one would split this event
    // over two lines of the file.
    first.LogEvent("a", {{"k", "line\nbreak \"quoted\""}});
    // Opened on the same path while the first is still alive; its line has to follow the existing
    // one and not replace it.
    LocalAnalytics second(EventLogFile(files.events, "two", [&] { return now; }));
    second.LogEvent("b");

    const auto lines = Lines(files.events);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"time":"2026-12-23T08:00:00.000Z","session":"one","name":"a","params":{"k":"line\nbreak \"quoted\""}})");
    EXPECT_EQ(lines[1], R"({"time":"2026-12-23T08:00:00.000Z","session":"two","name":"b","params":{}})");
}

TEST(EventLogFile, UnwritableFileWarnsOnceAndGoesOn) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "events.jsonl");  // a folder where the file should be
    LogCapture log;
    {
        const QuietLog quiet;
        EventLogFile file(dir.Path() / "events.jsonl", "s", nullptr);
        file.Append("a", {});
        file.Append("b", {});
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
}

// Keeps every byte, including whether the last line ends in a line break, which Lines cannot show.
std::string Content(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EventLogFile, ATornLastLineIsCutOffWithAWarningBeforeTheNextAppend) {
    testing::TempDir dir;
    const auto file = dir.Path() / "events.jsonl";
    const std::string whole = R"({"time":"2026-12-23T08:00:00.000Z","session":"s","name":"a","params":{}})"
                              "\n";
    // The tail is 5 bytes long and has no line break, which marks it as torn. The stream closes
    // with this statement, before the log opens the file.
    std::ofstream(file, std::ios::binary) << whole << R"({"tim)";
    LogCapture log;
    EventLogFile events(file, "s", [] { return *WallClock::ParseIso8601("2026-12-23T08:00:00Z"); });
    events.Append("b", {});
    // The file is whole again by now, so this append adds its line without a second warning.
    events.Append("c", {});
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u) << Content(file);
    EXPECT_EQ(lines[0] + "\n", whole);
    EXPECT_NE(lines[1].find(R"("name":"b")"), std::string::npos);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Analytics log " + file.string() +
                                                    " ended in a torn line; cut it off (5 bytes)"});
}

TEST(EventLogFile, AFullDiskWritesALineWholeOrNotAtAll) {
    testing::TempDir dir;
    const auto file = dir.Path() / "events.jsonl";
    EventLogFile events(file, "s", [] { return *WallClock::ParseIso8601("2026-12-23T08:00:00Z"); });
    events.Append("before", {});
    const std::string before = Content(file);

    // A disk with room for 10 more bytes: the write stops part way, as a full disk makes it.
    size_t room = 10;
    // The first call takes 10 bytes and reports success, and the next one fails with ENOSPC, so
    // the bytes already written have to be removed again. room is captured by reference and stays
    // at 0, so the second event gets nothing written.
    events.SetWriteFunctionForTesting([&](int fd, const void* data, size_t size) -> ssize_t {
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const size_t n = std::min(size, room);
        room -= n;
        return ::write(fd, data, n);
    });
    LogCapture log;
    events.Append("lost", {});
    events.Append("lost too", {});
    EXPECT_EQ(Content(file), before) << "no torn line";
    // One warning covers both lost events.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Analytics events not recorded: cannot write " +
                                                    file.string() + ": No space left on device"});

    // Back to the real write. The same object records again after its failure, and the two lost
    // events are not written later: only "before" and "after" remain.
    events.SetWriteFunctionForTesting(nullptr);  // space is freed
    events.Append("after", {});
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find(R"("name":"after")"), std::string::npos);
}

}  // namespace
}  // namespace pn
