// The desktop remote-config service against a real HTTP server on loopback and file:// URLs:
// fetch and activation, every way a fetch fails, the cache between runs and the throttle.
#include "platform/remoteconfig/LocalRemoteConfigService.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/FetchThrottle.h"
#include "platform/remoteconfig/LoopbackServer.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackServer;
using testing::TempDir;

// Runs the service against a loopback server, with background work and main-thread posts pumped by
// hand through the dispatcher. Services made within one test share the cache file in the temporary
// folder, so making another one stands for the next start of the app. Time stands still unless a
// test moves it.
class RemoteConfigServiceTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the server and the folder go before the
    // dispatcher. Waiting here keeps background work from using them after that.
    void TearDown() override { dispatcher.WaitForBackgroundWork(); }

    QuietLog quiet;

    // The clock is read through the fixture, so moving it also affects services already made, and
    // a service must not outlive the fixture. The defaults set PushPattern to 1 while served
    // bodies use other numbers, so the value alone tells a test which source won.
    std::unique_ptr<LocalRemoteConfigService> MakeService(std::string url, DownloadLimits limits = {}) {
        LocalRemoteConfigOptions options;
        options.url = std::move(url);
        options.cacheFile = dir.Path() / "remoteconfig" / "cache.json";
        options.limits = limits;
        options.now = [this] { return now; };
        auto service = std::make_unique<LocalRemoteConfigService>(dispatcher, std::move(options));
        service->SetDefaultsAsync({{"PushPattern", int64_t{1}}, {"IsHintShow", false}});
        return service;
    }

    // Runs background work and main-thread posts until TASK is complete and its posts ran.
    template <class T>
    void Await(const Task<T>& task) {
        // Background work can post to the main thread and a post can start more work, so the two
        // take turns. The limit of 1000 rounds turns a task that never completes into a failed
        // test instead of a hang.
        for (int i = 0; i < 1000 && !task.IsCompleted(); ++i) {
            dispatcher.WaitForBackgroundWork();
            dispatcher.Drain();
        }
        // One more round after completion runs the posts that the last step may have queued.
        dispatcher.WaitForBackgroundWork();
        dispatcher.Drain();
        ASSERT_TRUE(task.IsCompleted());
    }

    // False means either that the fetch failed or that there was nothing new to activate. The
    // maximum age of 0 makes the fetch ask the server rather than accept cached values.
    bool FetchAndActivate(RemoteConfigService& service) {
        auto fetch = service.FetchAsync(0s);
        Await(fetch);
        if (!fetch.IsCompletedSuccessfully()) return false;
        auto activate = service.ActivateAsync();
        Await(activate);
        return activate.Result();
    }

    MainThreadDispatcher dispatcher;
    TempDir dir;
    LoopbackServer server;
    std::chrono::system_clock::time_point now = std::chrono::system_clock::time_point{} + 500000h;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesApplyOnlyOnceActivated) {
    server.Serve(R"({"PushPattern": 2, "RoomBtnFirstShow": 12.5})");
    auto service = MakeService(server.Url());

    auto fetch = service->FetchAsync(0s);
    // Read before the dispatcher is drained, while the fetch is still open.
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Pending);
    Await(fetch);
    ASSERT_TRUE(fetch.IsCompletedSuccessfully()) << fetch.Error();
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(service->Info().fetchTime, now);
    // The server's 2 has arrived by now, but until activation the key still answers from the
    // defaults.
    EXPECT_EQ(service->GetValue("PushPattern").Source(), ConfigValueSource::Default);

    auto activate = service->ActivateAsync();
    Await(activate);
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(service->GetValue("PushPattern").AsInt64(), 2);
    EXPECT_EQ(service->GetValue("RoomBtnFirstShow").AsDouble(), 12.5);
    // The server didn't send this key, so activation leaves its default in force.
    EXPECT_EQ(service->GetValue("IsHintShow").Source(), ConfigValueSource::Default);
    // Keys joins defaults and remote values, in sorted order and with PushPattern, which is in
    // both, listed once.
    EXPECT_EQ(service->Keys(), (std::vector<std::string>{"IsHintShow", "PushPattern", "RoomBtnFirstShow"}));

    auto again = service->ActivateAsync();
    Await(again);
    EXPECT_FALSE(again.Result());  // nothing new since the last activation
}

// The preparation runs inside the loop, just before the service is made, so each case sets up the
// shared server for itself. The limits are a timeout and a size in bytes.
struct FailureCase {
    const char* name;
    std::function<std::string(LoopbackServer&)> prepare;  // returns the URL to use
    DownloadLimits limits;
    const char* reason;  // part of the logged reason
};

TEST_F(RemoteConfigServiceTest, FailedFetchKeepsDefaultsAndSaysWhy) {
    const std::vector<FailureCase> cases{
        {"no server configured",
         [](LoopbackServer&) { return std::string(); },
         {},
         "no server is configured"},
        {"server down", [](LoopbackServer&) { return testing::ClosedPortUrl(); }, {}, "Could"},
        {"slow past the timeout",
         [](LoopbackServer& s) {
             // The answer takes 1500 ms against a limit of 300 ms.
             s.Serve(R"({"PushPattern": 2})", 200, 1500ms);
             return s.Url();
         },
         {300ms, 1 << 20},
         "Timeout"},
        {"broken body",
         [](LoopbackServer& s) {
             s.Serve(R"({"PushPattern": 2)");
             return s.Url();
         },
         {},
         "not valid JSON"},
        {"not an object",
         [](LoopbackServer& s) {
             s.Serve("[1, 2]");
             return s.Url();
         },
         {},
         "not a JSON object"},
        {"huge body",
         [](LoopbackServer& s) {
             // A body of over 200000 bytes against a limit of 64 * 1024 = 65536. The JSON is well
             // formed and the timeout is long, so size is what stops it.
             s.Serve(R"({"PushPattern": ")" + std::string(200000, 'x') + R"("})");
             return s.Url();
         },
         {10s, 64 * 1024},
         "larger than 65536 bytes"},
        {"server error",
         [](LoopbackServer& s) {
             // The body is the same good JSON as elsewhere, so the status alone must make the
             // fetch fail.
             s.Serve(R"({"PushPattern": 2})", 500);
             return s.Url();
         },
         {},
         "HTTP status 500"},
        {"redirect to a local file",
         [this](LoopbackServer& s) {
             // The target exists and holds a usable value, so only the change of protocol can fail
             // this case. A file URL given directly is accepted, as the next test shows.
             std::ofstream(dir.Path() / "local.json") << R"({"PushPattern": 2})";
             s.Redirect("file://" + (dir.Path() / "local.json").string());
             return s.RedirectUrl();
         },
         {},
         "Unsupported protocol"},
        {"missing file",
         [this](LoopbackServer&) { return "file://" + (dir.Path() / "none.json").string(); },
         {},
         "Couldn't read a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the cache of the previous case before the service is made, so no case starts with
        // values or fetch times from another.
        std::filesystem::remove_all(dir.Path() / "remoteconfig");
        auto service = MakeService(c.prepare(server), c.limits);
        // Capturing begins after construction, so the one line expected below comes from the fetch
        // or the activation.
        LogCapture log;
        auto fetch = service->FetchAsync(0s);
        Await(fetch);
        EXPECT_TRUE(fetch.IsFaulted());
        EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Failure);
        EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Error);
        auto activate = service->ActivateAsync();
        Await(activate);
        EXPECT_FALSE(activate.Result());
        // 1 is the default; a 2 here would mean that a failed fetch had let its body through.
        EXPECT_EQ(service->GetValue("PushPattern").AsInt64(), 1);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    }
}

TEST_F(RemoteConfigServiceTest, FileUrlServesLikeAServer) {
    std::ofstream(dir.Path() / "config.json") << R"({"PushPattern": 3})";
    auto service = MakeService("file://" + (dir.Path() / "config.json").string());
    ASSERT_TRUE(FetchAndActivate(*service));
    EXPECT_EQ(service->GetValue("PushPattern").AsInt64(), 3);
}

TEST_F(RemoteConfigServiceTest, ActivatedValuesApplyAtTheNextStartBeforeAnyFetch) {
    server.Serve(R"({"PushPattern": 2})");
    // The service lives only until the end of this statement; what it fetched and activated stays
    // in the cache file.
    ASSERT_TRUE(FetchAndActivate(*MakeService(server.Url())));

    auto nextRun = MakeService("");  // offline this time
    EXPECT_EQ(nextRun->GetValue("PushPattern").Source(), ConfigValueSource::Remote);
    EXPECT_EQ(nextRun->GetValue("PushPattern").AsInt64(), 2);
    // The fetch time comes from the cache as well, and equals the clock because the clock hasn't
    // moved.
    EXPECT_EQ(nextRun->Info().fetchTime, now);
}

TEST_F(RemoteConfigServiceTest, FetchedButNotActivatedValuesWaitForActivationInTheNextRun) {
    server.Serve(R"({"PushPattern": 2})");
    {
        auto service = MakeService(server.Url());
        auto fetch = service->FetchAsync(0s);
        Await(fetch);
    }
    auto nextRun = MakeService("");
    // The cache keeps fetched and activated values apart: the fetched 2 is stored, but the new run
    // answers with the default until it activates.
    EXPECT_EQ(nextRun->GetValue("PushPattern").AsInt64(), 1);
    auto activate = nextRun->ActivateAsync();
    Await(activate);
    EXPECT_TRUE(activate.Result());
    EXPECT_EQ(nextRun->GetValue("PushPattern").AsInt64(), 2);
}

TEST_F(RemoteConfigServiceTest, DamagedCacheIsIgnoredWithAWarning) {
    std::filesystem::create_directories(dir.Path() / "remoteconfig");
    // The JSON breaks off inside the object, as a file cut short would.
    std::ofstream(dir.Path() / "remoteconfig" / "cache.json") << R"({"activated": [1, 2)";
    // Must come before the service is made, so that a warning given while the cache is loaded is
    // caught.
    LogCapture log;
    auto service = MakeService("");
    EXPECT_EQ(service->GetValue("PushPattern").AsInt64(), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);

    server.Serve(R"({"PushPattern": 2})");
    ASSERT_TRUE(FetchAndActivate(*MakeService(server.Url())));  // and is replaced by a sound one
    EXPECT_EQ(MakeService("")->GetValue("PushPattern").AsInt64(), 2);
}

TEST_F(RemoteConfigServiceTest, SixthFetchWithinAMinuteIsThrottledAcrossRestarts) {
    server.Serve(R"({"PushPattern": 2})");
    const auto start = now;
    // The requests go out at start, start + 1 s and so on. Each comes from a new service, so the
    // count can add up only if it is kept on disk.
    for (int i = 0; i < FetchThrottle::MaxRequests; ++i) {
        auto service = MakeService(server.Url());  // a fresh start each time
        auto fetch = service->FetchAsync(0s);
        Await(fetch);
        EXPECT_TRUE(fetch.IsCompletedSuccessfully());
        now += 1s;
    }
    auto service = MakeService(server.Url());
    auto throttled = service->FetchAsync(0s);
    Await(throttled);
    EXPECT_TRUE(throttled.IsFaulted());
    EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    // The wait ends when the oldest request is 60 seconds old, and so is counted from the first
    // request and not from the refused one.
    EXPECT_EQ(service->Info().throttledEndTime, start + 60s);
    // The refused fetch never reached the server.
    EXPECT_EQ(server.Requests(), FetchThrottle::MaxRequests);

    // Exactly 60 seconds is already enough: the first request no longer counts and one place is
    // free.
    now = start + 60s;
    auto later = service->FetchAsync(0s);
    Await(later);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
}

TEST_F(RemoteConfigServiceTest, FreshCacheAnswersWithoutAskingTheServer) {
    server.Serve(R"({"PushPattern": 2})");
    auto service = MakeService(server.Url());
    ASSERT_TRUE(FetchAndActivate(*service));
    now += 10min;
    // The values are 10 minutes old: young enough for a limit of 1 hour, too old for the 5 minutes
    // below. With the first fetch that makes two requests in all.
    auto cached = service->FetchAsync(1h);
    Await(cached);
    EXPECT_TRUE(cached.IsCompletedSuccessfully());
    auto expired = service->FetchAsync(5min);
    Await(expired);
    EXPECT_EQ(server.Requests(), 2);
}

}  // namespace
}  // namespace pn
