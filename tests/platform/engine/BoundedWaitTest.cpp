// Waiting for background work is bounded: work that hangs is given up on by name, later waits
// no longer count it, and a dispatcher destroyed meanwhile neither hangs nor crashes when the
// work finally ends.
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "platform/engine/Dispatcher.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

using namespace std::chrono_literals;

TEST(BoundedWait, HungWorkIsGivenUpOnByNameAndOutlivesTheDispatcher) {
    LogCapture log;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> ended;
    {
        MainThreadDispatcher dispatcher;
        dispatcher.RunInBackground(
            [released, &ended] {
                released.wait();
                ended.set_value();
            },
            "stuck job");
        dispatcher.RunInBackground([] {}, "quick job");
        EXPECT_FALSE(dispatcher.WaitForBackgroundWork(50ms));
        EXPECT_EQ(log.Texts(),
                  std::vector<std::string>{"Gave up waiting for background work after 50 ms: stuck job"});
        EXPECT_FALSE(dispatcher.HasBackgroundWork());
        EXPECT_TRUE(dispatcher.WaitForBackgroundWork(50ms)) << "the hung work is no longer counted";
    }  // destroyed while the stuck job still runs
    release.set_value();
    EXPECT_EQ(ended.get_future().wait_for(5s), std::future_status::ready);
}

}  // namespace
}  // namespace pn
