// The remote-config store over the real local service and a loopback HTTP server: the
// start-up sequence and its log, fetched values and OnFetched, every failed fetch, values
// carried to the next start, unusable remote values, and the lists' text forms.
#include "services/RemoteConfigDataStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <thread>

#include "foundation/SettingsKeys.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/FetchThrottle.h"
#include "platform/remoteconfig/LoopbackServer.h"
#include "services/IntListText.h"
#include "services/ServiceRun.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using namespace std::chrono_literals;
using testing::kRunStart;
using testing::LoopbackServer;
using testing::ServiceRun;
using testing::TempDir;

// Exact log texts. The apply text is one entry with a line break in it and shows the hint switch
// as it stands after that apply, which lets a test tell an apply of defaults from one of fetched
// values.
constexpr const char* kAvailable = "Remote config dependencies available: Available";
constexpr const char* kApplyHintOff = "----RC ApplyValue-----\nIsHintShow: False";
constexpr const char* kApplyHintOn = "----RC ApplyValue-----\nIsHintShow: True";

// Each test makes its ServiceRun as a local, so the run ends before these members do: its
// destructor waits for background work while the server can still answer and the folder still
// exists.
class RemoteConfigStoreTest : public ::testing::Test {
protected:
    QuietLog quiet;
    TempDir dir;
    LoopbackServer server;
};

TEST_F(RemoteConfigStoreTest, SuccessfulFetchAppliesValuesAndRunsOnFetchedOnceOnTheMainThread) {
    // Besides usable values the body has a list with mixed separators, a blank, a word and an
    // empty piece, which must come out as 3, 1, 2, 5, and three keys whose values must not reach
    // the store.
    server.Serve(R"({"PushPattern": 2, "RoomBtnFirstShow": 12.5, "IsHintShow": true,
                     "StageIdList": "3;1, 2,x,,5", "PenSkinProgressCount": 5, "IsOfflineCoinActive": false,
                     "InterstitialFirstShow": 99, "InterstitialInterval": 1, "ConversionPlayTimes": "7"})");
    ServiceRun run(dir.Path(), server.Url());
    LogCapture log;
    auto& store = run.AddStore();
    int fetchedCalls = 0;
    bool onMainThreadAfterApply = false;
    const auto mainThread = std::this_thread::get_id();
    store.OnFetched().Subscribe([&] {
        ++fetchedCalls;
        // The flag is read inside the callback: a listener has to find IsAlreadyFetched already
        // true and the call on the main thread, although the download runs in the background.
        onMainThreadAfterApply = std::this_thread::get_id() == mainThread && store.IsAlreadyFetched();
    });

    // Nine frames make 0.15 s, just short of the timed call.
    run.Run(0.15);
    EXPECT_TRUE(log.Lines().empty());  // nothing before the 0.2 s timed call
    run.Run(1.0);

    // The full start-up order: dependency check, a first apply with the defaults (hint off), the
    // fetch result, then a second apply with the fetched values (hint on). The list is exact, so
    // one extra or reordered line fails.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               kAvailable,
                               kApplyHintOff,
                               "Fetch completed successfully!",
                               "Remote data loaded and ready (last fetch time " +
                                   WallClock::FormatIso8601(run.service->Info().fetchTime) + ").",
                               kApplyHintOn,
                           }));
    EXPECT_EQ(fetchedCalls, 1);
    EXPECT_TRUE(onMainThreadAfterApply);
    EXPECT_TRUE(store.IsAlreadyFetched());
    EXPECT_EQ(store.PushPattern.Value, 2);
    EXPECT_FLOAT_EQ(store.RoomBtnFirstShow.Value, 12.5f);
    EXPECT_TRUE(store.IsHintShow.Value);
    EXPECT_EQ(store.StageIdList.Value, (std::vector<int>{3, 1, 2, 5}));
    EXPECT_EQ(store.PenSkinProgressCount.Value, 5);
    EXPECT_FALSE(store.IsOfflineCoinActive.Value);
    // The applied switch is also written to the settings as 0. The fallback -1 tells a stored
    // "off" from a key that was not written.
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::IS_OFFLINE_COIN_ACTIVE, -1), 0);
    // Never registered, never applied.
    EXPECT_EQ(store.InterstitialFirstShow.Value, 4);
    EXPECT_FLOAT_EQ(store.InterstitialInterval.Value, 30.0f);
    // This key is among the registered defaults, as DefaultsMapHoldsExactlyTheEightRegisteredKeys
    // shows, yet the remote "7" does not replace the list.
    EXPECT_EQ(store.ConversionPlayTimes.Value, (std::vector<int>{5, 10, 20, 30}));

    int lateCalls = 0;
    store.OnFetched().Subscribe([&] { ++lateCalls; });  // too late: it has to check IsAlreadyFetched
    run.Run(1.0);
    // The extra second also shows that the event does not fire again for the first listener.
    EXPECT_EQ(fetchedCalls, 1);
    EXPECT_EQ(lateCalls, 0);
}

// prepare sets the shared server up for the case, or ignores it, and returns the URL the run is to
// use. Empty limits mean the defaults of DownloadLimits.
struct FailedFetchCase {
    const char* name;
    std::function<std::string(LoopbackServer&)> prepare;
    DownloadLimits limits;
};

TEST_F(RemoteConfigStoreTest, FailedFetchLeavesDefaultsLogsTheFailureAndNeverRunsOnFetched) {
    const std::vector<FailedFetchCase> cases{
        {"no server configured", [](LoopbackServer&) { return std::string(); }, {}},
        {"server down", [](LoopbackServer&) { return testing::ClosedPortUrl(); }, {}},
        {"slow past the timeout",
         [](LoopbackServer& s) {
             // The body is valid and small; just the 1000 ms delay against the 250 ms limit makes
             // this fetch fail.
             s.Serve(R"({"PushPattern": 2})", 200, 1000ms);
             return s.Url();
         },
         {250ms, 1 << 20}},
        {"broken body",
         [](LoopbackServer& s) {
             // The server answers in full, but the JSON stops after a comma, so the failure comes
             // from parsing.
             s.Serve(R"({"PushPattern": 2,)");
             return s.Url();
         },
         {}},
        {"huge body",
         [](LoopbackServer& s) {
             // Valid JSON of over 100000 bytes against a limit of 32 * 1024 = 32768. The generous
             // 10 s keeps the timeout from being the cause.
             s.Serve(R"({"PushPattern": 2, "pad": ")" + std::string(100000, 'x') + R"("})");
             return s.Url();
         },
         {10s, 32 * 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that no cached value, stored setting or fetch history passes
        // from one case to the next.
        TempDir runDir;
        ServiceRun run(runDir.Path(), c.prepare(server), c.limits);
        LogCapture log;
        auto& store = run.AddStore();
        int fetchedCalls = 0;
        store.OnFetched().Subscribe([&] { ++fetchedCalls; });
        // These are virtual seconds. Run waits for background work before each frame, so a slow
        // answer costs real time but still arrives within them.
        run.Run(1.5);

        // The line with this prefix carries the cause, which differs by case, so it is taken out;
        // what remains must be the same for every failure. rfind with position 0 tests for a
        // prefix.
        auto texts = log.Texts();
        std::erase_if(texts,
                      [](const std::string& t) { return t.rfind("Remote config fetch failed: ", 0) == 0; });
        EXPECT_EQ(texts, (std::vector<std::string>{kAvailable, kApplyHintOff, "Fetch encountered an error.",
                                                   "Fetch failed for unknown reason"}));
        EXPECT_EQ(fetchedCalls, 0);
        EXPECT_FALSE(store.IsAlreadyFetched());
        EXPECT_EQ(store.PushPattern.Value, 1);
        EXPECT_EQ(store.StageIdList.Value, RemoteConfigDataStore::DefaultStageIdList());
        // A failed fetch must not write the switch, or a default would be stored as if it had been
        // chosen remotely.
        EXPECT_FALSE(SettingsStore::Get().HasKey(SettingsKeys::IS_OFFLINE_COIN_ACTIVE));
    }
}

TEST_F(RemoteConfigStoreTest, CachedValuesApplyAtTheNextStartWithoutNetwork) {
    server.Serve(R"({"PushPattern": 3, "IsHintShow": true})");
    {
        // The block ends the first run before the next begins. The settings store and the default
        // service are installed process-wide, and the destructor of a run removes them, so two
        // runs must not overlap.
        ServiceRun first(dir.Path(), server.Url());
        first.AddStore();
        first.Run(1.0);
    }
    ServiceRun next(dir.Path(), "");
    auto& store = next.AddStore();
    next.Run(0.3);  // the first apply has run, the fetch has failed
    // The flag speaks of this run alone: the values come from the cache of the earlier run and are
    // applied, but nothing was fetched now.
    EXPECT_FALSE(store.IsAlreadyFetched());
    EXPECT_EQ(store.PushPattern.Value, 3);
    EXPECT_TRUE(store.IsHintShow.Value);
}

TEST_F(RemoteConfigStoreTest, FetchedOfflineCoinSwitchIsStoredAndReadBackAtTheNextStart) {
    server.Serve(R"({"IsOfflineCoinActive": false})");
    {
        ServiceRun first(dir.Path(), server.Url());
        first.AddStore();
        first.Run(1.0);
        EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::IS_OFFLINE_COIN_ACTIVE, -1), 0);
    }
    // Done after the first run has ended, so its background work cannot write the cache again.
    // Without this the cached false would give the same result and prove nothing about the
    // settings.
    std::filesystem::remove_all(dir.Path() / "remoteconfig");  // only the settings store remembers
    ServiceRun next(dir.Path(), "");
    auto& store = next.AddStore();
    next.Run(1.0);
    EXPECT_FALSE(store.IsOfflineCoinActive.Value);
    EXPECT_FALSE(store.IsAlreadyFetched());
}

TEST_F(RemoteConfigStoreTest, DefaultsMapHoldsExactlyTheEightRegisteredKeys) {
    ServiceRun run(dir.Path(), "");
    run.AddStore();
    run.Run(0.5);
    // Half a second is past the 0.2 s check, which is when the defaults are registered. The list
    // is compared in alphabetical order and must be complete, so registering another key means
    // extending it here.
    EXPECT_EQ(run.service->Keys(),
              (std::vector<std::string>{"ConversionInstTimes", "ConversionPlayTimes", "IsHintShow",
                                        "IsOfflineCoinActive", "PenSkinProgressCount", "PushPattern",
                                        "RoomBtnFirstShow", "StageIdList"}));
    // Lists are registered as comma-joined text, the other values as plain numbers or booleans.
    EXPECT_EQ(run.service->GetValue("ConversionPlayTimes").Raw(), "5,10,20,30");
    EXPECT_EQ(run.service->GetValue("RoomBtnFirstShow").Raw(), 11.0);
    EXPECT_EQ(run.service->GetValue("PushPattern").Raw(), 1);
    EXPECT_EQ(run.service->GetValue("IsOfflineCoinActive").Raw(), true);
    EXPECT_EQ(run.service->GetValue("StageIdList").Raw(),
              JoinIntList(RemoteConfigDataStore::DefaultStageIdList()));
}

TEST(RemoteConfigStoreDefaults, StageListHasItsTwoQuirks) {
    const auto ids = RemoteConfigDataStore::DefaultStageIdList();
    // ASSERT, because the checks below index up to 199.
    ASSERT_EQ(ids.size(), 200u);
    EXPECT_EQ(ids[36], 37);
    // Positions count from 0, so ids[37] is entry 38. It holds 40 and entry 46 holds 6; that is
    // why 38 and 46 do not occur at all while 40 and 6 occur twice.
    EXPECT_EQ(ids[37], 40);  // entry 38
    EXPECT_EQ(ids[45], 6);   // entry 46
    EXPECT_EQ(ids[46], 47);
    EXPECT_EQ(ids[199], 200);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 38), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 46), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 40), 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 6), 2);
}

TEST_F(RemoteConfigStoreTest, UnusableRemoteValuesAreIgnoredWithOneWarningEach) {
    // Each value fails in its own way: a count of 0, a number above the 32-bit maximum 2147483647,
    // a list with no integer, a number beyond the range of float, a word for a boolean, and an
    // array for a boolean.
    server.Serve(R"({"PenSkinProgressCount": 0, "PushPattern": 5000000000, "StageIdList": "x,,;",
                     "RoomBtnFirstShow": 1e300, "IsHintShow": "maybe", "IsOfflineCoinActive": [true]})");
    ServiceRun run(dir.Path(), server.Url());
    LogCapture log;
    auto& store = run.AddStore();
    run.Run(1.0);
    // Bad values do not make the fetch fail: it counts as done, and each value is judged on its
    // own.
    ASSERT_TRUE(store.IsAlreadyFetched());
    for (const char* key : {"PenSkinProgressCount", "PushPattern", "StageIdList", "RoomBtnFirstShow",
                            "IsHintShow", "IsOfflineCoinActive"}) {
        SCOPED_TRACE(key);
        const auto lines = log.Lines();
        // Exactly one: the first apply sees defaults and has nothing to complain of, so the
        // warning comes from the apply after the fetch.
        EXPECT_EQ(std::count_if(
                      lines.begin(), lines.end(),
                      [&](const LogLine& l) {
                          return l.level == LogLevel::Warning &&
                                 l.text.rfind("Remote config value " + std::string(key) + " ignored", 0) == 0;
                      }),
                  1);
    }
    // From here on, every value is still the default it had before the fetch.
    EXPECT_EQ(store.PenSkinProgressCount.Value, 10);
    EXPECT_EQ(store.PushPattern.Value, 1);
    EXPECT_EQ(store.StageIdList.Value, RemoteConfigDataStore::DefaultStageIdList());
    EXPECT_FLOAT_EQ(store.RoomBtnFirstShow.Value, 11.0f);
    EXPECT_FALSE(store.IsHintShow.Value);
    EXPECT_TRUE(store.IsOfflineCoinActive.Value);
}

TEST_F(RemoteConfigStoreTest, StoredListsAreReadBackWithTheirOwnSeparators) {
    {
        // Fills the settings before the run starts. The store is uninstalled again because
        // ServiceRun installs its own on the same folder, as after a restart.
        SettingsStore::Install(OpenSettingsStore(dir.Path()));
        // Stage ids split at blanks as well as at commas and semicolons, so this gives 5, 6 and 7,
        // and the x is dropped.
        SettingsStore::Get().SetString(SettingsKeys::STAGE_ID_LIST, "5 6;7,x");
        SettingsStore::Get().SetString(SettingsKeys::CONVERSION_PLAY_TIMES,
                                       "1 2");  // a blank does not separate here
        SettingsStore::Uninstall();
    }
    ServiceRun run(dir.Path(), "");
    LogCapture log;
    auto& store = run.AddStore();
    run.Run(0.5);
    EXPECT_EQ(store.StageIdList.Value, (std::vector<int>{5, 6, 7}));
    // "1 2" stays one piece here and is no integer. An empty result does not clear the list: the
    // default stays and a warning is logged.
    EXPECT_EQ(store.ConversionPlayTimes.Value, (std::vector<int>{5, 10, 20, 30}));
    EXPECT_TRUE(log.Contains("Stored ConversionPlayTimes has no integer; the previous list is kept"));
}

TEST_F(RemoteConfigStoreTest, StoredOfflineCoinSwitchIsOnOnlyForOne) {
    // An absent key keeps the default, which is on. A stored number means on when it is exactly 1;
    // 2 and -1 count as off, unlike a test for non-zero.
    const std::vector<std::pair<std::optional<int>, bool>> cases{
        {std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        SCOPED_TRACE(stored ? std::to_string(*stored) : "absent");
        TempDir runDir;
        if (stored) {
            SettingsStore::Install(OpenSettingsStore(runDir.Path()));
            SettingsStore::Get().SetInt(SettingsKeys::IS_OFFLINE_COIN_ACTIVE, *stored);
            SettingsStore::Uninstall();
        }
        ServiceRun run(runDir.Path(), "");
        auto& store = run.AddStore();
        run.Run(0.5);
        EXPECT_EQ(store.IsOfflineCoinActive.Value, expected);
        // Reading must not write: an absent key is still absent after the run.
        EXPECT_EQ(SettingsStore::Get().HasKey(SettingsKeys::IS_OFFLINE_COIN_ACTIVE), stored.has_value());
    }
}

TEST_F(RemoteConfigStoreTest, ThrottledFetchSaysUntilWhenAndKeepsTheCachedValues) {
    server.Serve(R"({"PushPattern": 2})");
    // Uses up the allowance, one fetch for each run. The fetch history survives in the folder, and
    // every run starts its clock at kRunStart, so all the requests fall at nearly the same virtual
    // time.
    for (int i = 0; i < FetchThrottle::MaxRequests; ++i) {
        ServiceRun earlier(dir.Path(), server.Url());
        earlier.AddStore();
        earlier.Run(0.5);
    }
    ServiceRun run(dir.Path(), server.Url());
    LogCapture log;
    auto& store = run.AddStore();
    // No frame has run yet: adding the store is enough to apply what an earlier run had fetched.
    EXPECT_EQ(store.PushPattern.Value, 2);  // the cached value, before anything else has run
    int fetchedCalls = 0;
    store.OnFetched().Subscribe([&] { ++fetchedCalls; });
    run.Run(1.0);

    const auto throttledUntil = run.service->Info().throttledEndTime;
    // The wait is about a minute counted from a fetch shortly after 0.2 s, so its end falls
    // between 60 and 61 seconds after the start.
    EXPECT_GT(throttledUntil, kRunStart + 60s);
    EXPECT_LT(throttledUntil, kRunStart + 61s);
    // Unlike on a first start, an apply comes before the dependency check, because cached values
    // exist. The usual apply still follows the check.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "Remote config values fetched by an earlier run applied before the first fetch",
                  kApplyHintOff, kAvailable, kApplyHintOff, "Fetch encountered an error.",
                  "Fetch throttled until " + WallClock::FormatIso8601(throttledUntil)}));
    // The count has not moved, so the throttled run was refused locally and sent nothing to the
    // server.
    EXPECT_EQ(server.Requests(), FetchThrottle::MaxRequests);
    EXPECT_EQ(fetchedCalls, 0);
    EXPECT_FALSE(store.IsAlreadyFetched());
    EXPECT_EQ(store.PushPattern.Value, 2);  // activated in an earlier run
}

TEST_F(RemoteConfigStoreTest, UnavailableDependenciesStillRegisterApplyAndFetch) {
    // The cache file belongs in a folder of this name. With a plain file in its place the folder
    // cannot be created, which makes the dependency check report UnavailablePermission.
    std::ofstream(dir.Path() / "remoteconfig") << "a file where the cache folder should be";
    server.Serve(R"({"PushPattern": 2})");
    ServiceRun run(dir.Path(), server.Url());
    LogCapture log;
    auto& store = run.AddStore();
    run.Run(1.0);

    const auto lines = log.Lines();
    // Guards the two index reads below, which would run past the end on a shorter log.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text, "Could not resolve all remote config dependencies: UnavailablePermission");
    EXPECT_EQ(lines[1].text, kApplyHintOff);
    // The failed check is logged as an error but stops nothing: defaults are registered and
    // applied, the fetch runs, and its values take effect without a usable cache folder.
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_EQ(run.service->Keys().size(), 8u);
    EXPECT_TRUE(store.IsAlreadyFetched());
    EXPECT_EQ(store.PushPattern.Value, 2);
}

TEST_F(RemoteConfigStoreTest, NoFirstOpenEventWithThisBuildsVersion) {
    ServiceRun run(dir.Path(), "");
    run.AddStore();
    run.Run(1.0);
    // Searches the raw line, so the word is found in an event name or a parameter alike. With no
    // events file the loop has nothing to check.
    for (const auto& line : run.FileLines("events.jsonl"))
        EXPECT_EQ(line.find("firstOpen"), std::string::npos);
    EXPECT_FALSE(SettingsStore::Get().HasKey(SettingsKeys::FIRST_OPEN));
}

TEST_F(RemoteConfigStoreTest, DependencyCheckIsRetriedEveryFifthOfASecondUntilItCanStart) {
    // The service object exists but is not set as the default instance, so the store cannot find
    // it until InstallService is called.
    ServiceRun run(dir.Path(), "", {}, /*installService=*/false);
    LogCapture log;
    run.AddStore();
    run.Run(0.5);  // tries at 0.2 and 0.4
    const std::string failed =
        "Checking and fixing the remote config dependencies failed: no remote-config service is installed";
    // The third try would come at 0.6 s, after this half second, so the count is exactly two.
    EXPECT_EQ(log.Count(failed), 2u);
    EXPECT_FALSE(log.Contains(kAvailable));
    run.InstallService();
    run.Run(0.5);
    // The try at 0.6 s finds the service, so no further failure is logged, and registration goes
    // on as in a normal start.
    EXPECT_EQ(log.Count(failed), 2u);
    EXPECT_TRUE(log.Contains(kAvailable));
    EXPECT_EQ(run.service->Keys().size(), 8u);
}

TEST_F(RemoteConfigStoreTest, StoreDestroyedWhileFetchingIsLeftAlone) {
    // The 300 ms delay keeps the answer back long enough for the store to be destroyed first.
    server.Serve(R"({"PushPattern": 2})", 200, 300ms);
    ServiceRun run(dir.Path(), server.Url());
    auto& store = run.AddStore();
    int fetchedCalls = 0;
    store.OnFetched().Subscribe([&] { ++fetchedCalls; });
    // 0.22 * 60 + 0.5 cuts to 13 frames, about 0.217 s: just past the 0.2 s call.
    run.Run(0.22);  // the check has started, the fetch is on its way
    store.GetGameObject().Destroy();
    // Lets the answer arrive after the store has gone. The store reference must not be used from
    // here on, so just the counter is checked.
    run.Run(1.0);
    EXPECT_EQ(fetchedCalls, 0);
}

// separators is a set of characters, each of which splits the text by itself.
struct ListCase {
    const char* text;
    const char* separators;
    std::vector<int> expected;
};

TEST(IntListText, ParsesEachPieceThatIsA32BitInt) {
    // Pieces are trimmed and may have one sign, so " 7 " gives 7 and "+4" gives 4. Anything that
    // is not wholly a decimal 32-bit integer is dropped without ending the parse: 2147483648 is
    // one too large, "1 2" is a single piece unless the blank is a separator, and "+-3", "0x10"
    // and "1e3" are no integers. A leading zero does not mean octal: 08 is 8.
    const std::vector<ListCase> cases{
        {"3;1, 2,x,,5", ",;", {3, 1, 2, 5}},
        {"", ",;", {}},
        {"x,y", ",;", {}},
        {" 7 ;-2;+4", ",;", {7, -2, 4}},
        {"2147483647,2147483648,-2147483648,-2147483649", ",", {2147483647, -2147483648}},
        {"1 2", ",;", {}},
        {"1 2", ", ;", {1, 2}},
        {"1;2", ",", {}},
        {"+-3,0x10,1e3,08", ",", {8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.separators);
        EXPECT_EQ(ParseIntList(c.text, c.separators), c.expected);
    }
    // Joined with commas and no blanks, a form that ParseIntList reads back when the comma is
    // among its separators. An empty list gives an empty text.
    EXPECT_EQ(JoinIntList({5, 10, -20}), "5,10,-20");
    EXPECT_EQ(JoinIntList({}), "");
}

}  // namespace
}  // namespace pn
