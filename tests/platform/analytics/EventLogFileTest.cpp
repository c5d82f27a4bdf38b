// Event lines on disk: appended across restarts, and a file that cannot be written costs the
// events with one warning, never the game.
#include "platform/analytics/EventLogFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/analytics/LocalAnalyticsSdks.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "support/TempDir.h"

namespace pn {
namespace {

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
    first.LogEvent("a", {{"k", "line\nbreak \"quoted\""}});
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
    Log::SetStderr(false);
    LogCapture log;
    EventLogFile file(dir.Path() / "events.jsonl", "s", nullptr);
    file.Append("a", {});
    file.Append("b", {});
    Log::SetStderr(true);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
}

}  // namespace
}  // namespace pn
