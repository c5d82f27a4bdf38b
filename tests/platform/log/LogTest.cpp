// Log capture sees every line with its level; nested captures both see them. A quiet log
// keeps lines off standard error for its scope only.
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace pn {

TEST(Log, CaptureRecordsLevelAndTextInOrder) {
    const QuietLog quiet;
    LogCapture outer;
    Log::Info("one");
    {
        LogCapture inner;
        Log::Warning("two");
        EXPECT_EQ(inner.Texts(), std::vector<std::string>{"two"});
    }
    Log::Error("three");
    std::vector<LogLine> expected{
        {LogLevel::Info, "one"}, {LogLevel::Warning, "two"}, {LogLevel::Error, "three"}};
    EXPECT_EQ(outer.Lines(), expected);
    EXPECT_EQ(outer.Count("two"), 1u);
}

TEST(Log, QuietLogsNestAndPutStandardErrorBackWhenTheOuterEnds) {
    ::testing::internal::CaptureStderr();
    {
        const QuietLog outer;
        {
            const QuietLog inner;
            Log::Info("hidden by both");
        }
        Log::Info("hidden by the outer");
    }
    Log::Info("shown");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "I shown\n");
}

}  // namespace pn
