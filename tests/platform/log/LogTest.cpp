// Log capture sees every line with its level; nested captures both see them.
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace pn {

TEST(Log, CaptureRecordsLevelAndTextInOrder) {
    Log::SetStderr(false);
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
    Log::SetStderr(true);
}

}  // namespace pn
