// Call-back notifications: the series per push pattern, their local fire times and texts,
// cancelling on pause and resume, the channel and the open-from-notification check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/notifications/LocalNotificationService.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"
#include "services/NotificationManager.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// Monday 2026-12-21 10:00 in Berlin (UTC+1 in winter).
const WallClock::TimePoint kMondayTen = *WallClock::ParseIso8601("2026-12-21T09:00:00Z");

// Starts the engine on a virtual clock at ten on a Monday morning, Berlin time, and puts a
// settings store and a notification service in memory behind the manager. Pausing the engine makes
// the manager schedule and resuming makes it cancel; tests then read the result from the service.
class NotificationManagerTest : public ::testing::Test {
protected:
    // All of this is in place before Start loads the scene that uses it. A constructor cannot use
    // an ASSERT macro, which returns a value-less result, so the time zone is checked with EXPECT.
    NotificationManagerTest() {
        EXPECT_TRUE(SetLocalTimeZone("Europe/Berlin"));
        SettingsStore::Install(std::make_unique<MemorySettingsStore>());
        LocalNotificationService::Install(service);
    }
    ~NotificationManagerTest() override {
        // The engine goes down first, while the store and the service its components may use are
        // still installed. The time zone is put back last for the tests that follow.
        engine.Shutdown();
        LocalNotificationService::Install(nullptr);
        SettingsStore::Uninstall();
        SetLocalTimeZone("UTC");
    }

    // Builds the scene with the config store and the manager, sets the push pattern and runs one
    // frame. LoadSceneNow calls the builder before it returns, so _store is set by the time the
    // next line writes the pattern.
    void Start(int pattern, bool forDebug = false) {
        engine.RegisterScene("Services", [&](Engine& e) {
            _store = Ref<RemoteConfigDataStore>(
                e.CreateObject("RemoteConfigDataStore").AddComponent<RemoteConfigDataStore>());
            auto& manager = e.CreateObject("NotificationManager").AddComponent<NotificationManager>();
            manager.forDebug = forDebug;
            _manager = Ref<NotificationManager>(manager);
        });
        engine.LoadSceneNow("Services");
        _store->PushPattern.Value = pattern;
        engine.Step(1.0 / 60);
    }
    // Local times in the order of scheduling, which is not the order of firing: a series may end
    // on the 28th and the next begin on the 22nd.
    std::vector<std::string> FireTimes() const {
        std::vector<std::string> times;
        for (const auto& s : service->Scheduled()) times.push_back(s.notification.fireTime.Format());
        return times;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& s : service->Scheduled()) titles.push_back(s.notification.title);
        return titles;
    }

    // Shared with the installed service, so tests can look at what the manager scheduled. Declared
    // before the engine, it also outlives it.
    std::shared_ptr<LocalNotificationService> service = std::make_shared<LocalNotificationService>();
    Engine engine{WallClock::Virtual(kMondayTen), 1};
    LogCapture log;
    Ref<RemoteConfigDataStore> _store;
    Ref<NotificationManager> _manager;
};

// UTF-8 spelled out byte by byte, apart from the source's own spelling of the texts.
const std::string kExclaim = "\xE2\x9D\x97\xEF\xB8\x8F";  // U+2757 U+FE0F
const std::string kQuestion = "\xE2\x9D\x93";             // U+2753, no selector
const std::string kOpen = "\xE3\x80\x90", kClose = "\xE3\x80\x91";
const std::string kDiamond = "\xF0\x9F\x92\x8E";

// The amount is the one part that varies, so the title is enough to tell coin notifications apart.
std::string CoinTitle(int amount) {
    return kDiamond + "WOW" + kExclaim + kExclaim + kDiamond + kOpen + "You earned " +
           std::to_string(amount) + " " + kDiamond + "s" + kExclaim + kClose +
           "\xF0\x9F\x92\xB5\xF0\x9F\x92\xB5";
}
const std::string kCoinBody = "It's time to draw" + kExclaim + "\xF0\x9F\x8E\xA8";

TEST_F(NotificationManagerTest, PatternOneOnAMondayAtTenGivesTheWeekOfFireTimesAndTexts) {
    Start(1);
    // The pause is what triggers the scheduling; no further frame is needed before reading the
    // result.
    engine.SetPaused(true);
    // Two series, one after the other. The first eight fire at 54 minutes past the hour, starting
    // 11 hours after ten, at 21:54, then 23 hours after, at 09:54 the next day, and daily from
    // there. The last three fall on the full hour, 36, 60 and 84 hours after ten.
    EXPECT_EQ(FireTimes(),
              (std::vector<std::string>{"2026-12-21T21:54:00", "2026-12-22T09:54:00", "2026-12-23T09:54:00",
                                        "2026-12-24T09:54:00", "2026-12-25T09:54:00", "2026-12-26T09:54:00",
                                        "2026-12-27T09:54:00", "2026-12-28T09:54:00", "2026-12-22T22:00:00",
                                        "2026-12-23T22:00:00", "2026-12-24T22:00:00"}));
    // Title and body of each notification, in the same order as the times: eight different drawing
    // texts, then the three coin ones.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {kOpen + "Many people have difficulty in drawing this picture" + kExclaim + "\xF0\x9F\x98\xAB" +
             kClose,
         "Can you make happy" + kQuestion + "\xE2\x9D\xA4\xEF\xB8\x8F"},
        {kOpen + "Let's make happy" + kExclaim + "\xF0\x9F\x98\xAB" + kClose,
         "Need your help\xF0\x9F\x92\x94"},
        {kOpen + "Can you draw it properly" + kQuestion + "\xF0\x9F\xA7\x90" + kClose,
         "Let's make happy " + kExclaim},
        {kOpen + "Have fun drawing and make happy" + kExclaim + " \xF0\x9F\xA5\xB3" + kClose,
         "The more I draw, the happier" + kExclaim + "\xF0\x9F\x98\x8A"},
        {kOpen + "This must be hard to draw.\xF0\x9F\xA4\x94" + kClose,
         "I want to make them happy...\xF0\x9F\x98\x8A"},
        {kOpen + "Something is missing\xF0\x9F\x98\xAB" + kClose, "What do you think it is" + kQuestion},
        {"\xF0\x9F\x94\xA5" + kOpen + "Afraid of a challenge" + kQuestion + kClose,
         "You have a lot of intelligence\xF0\x9F\xA4\x94"},
        {"\xF0\x9F\x8E\xA8" + kOpen + "Can you make perfect paint" + kQuestion + kClose,
         "Take a look" + kExclaim},
        {CoinTitle(250), kCoinBody},
        {CoinTitle(250), kCoinBody},
        {CoinTitle(250), kCoinBody},
    };
    const auto scheduled = service->Scheduled();
    // The loop indexes the schedule by the length of the expected list, so the counts have to
    // agree first.
    ASSERT_EQ(scheduled.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        const LocalNotification& n = scheduled[i].notification;
        EXPECT_EQ(n.title, texts[i].first);
        EXPECT_EQ(n.text, texts[i].second);
        EXPECT_EQ(n.smallIcon, "icon_s");
        EXPECT_EQ(n.largeIcon, "icon_l");
        EXPECT_EQ(n.number, 1);
        EXPECT_EQ(scheduled[i].channelId, "regularly");
    }
    // In UTC the first is due at 20:54, the last a week later at 08:54.
    EXPECT_EQ(WallClock::FormatIso8601(scheduled.front().notification.fireTime.ToUtc()),
              "2026-12-21T20:54:00.000Z");
}

TEST_F(NotificationManagerTest, PauseAndResumeWithinAMinuteLeavesNothingScheduled) {
    Start(1);
    engine.SetPaused(true);
    engine.Clock().Jump(50);
    engine.SetPaused(false);
    // The first notification was due almost twelve hours later, so none can have fired in the 50
    // seconds. An empty list means that the resume cancelled them.
    EXPECT_TRUE(service->Scheduled().empty());
}

TEST_F(NotificationManagerTest, EachPatternSchedulesItsSeries) {
    struct Case {
        int pattern;
        std::vector<std::string> firstTimes;  // the first two, when any
        std::vector<int> amounts;             // of coin texts, in order
        size_t count;
    };
    // Values without a series of their own, here 0, 4 and -1, schedule nothing. Pattern 2 gives
    // fourteen coin notifications whose amount rises from 120 to 240 and then stays at 250;
    // pattern 3 gives two.
    const Case cases[] = {
        {0, {}, {}, 0},
        {4, {}, {}, 0},
        {-1, {}, {}, 0},
        {2,
         {"2026-12-21T21:54:00", "2026-12-22T09:54:00"},
         {120, 240, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250, 250},
         14},
        {3, {"2026-12-22T09:54:00", "2026-12-28T09:54:00"}, {240, 250}, 2},
    };
    Start(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Planted so that a pause has to clear old notifications before adding new ones. If it did
        // not, each count below would be one too high, and pattern 0 would show 1 instead of 0.
        LocalNotification leftOver;
        leftOver.title = "left over";
        service->SendNotification(leftOver, "regularly");
        _store->PushPattern.Value = c.pattern;  // read at each pause
        engine.SetPaused(true);
        ASSERT_EQ(service->Scheduled().size(), c.count);
        std::vector<std::string> times = FireTimes();
        // Cuts the list down to the times the case names, which is none where nothing is
        // scheduled. The count has been asserted before this, so resize does not pad with empty
        // strings.
        times.resize(c.firstTimes.size());
        EXPECT_EQ(times, c.firstTimes);
        std::vector<std::string> coinTitles;
        for (int amount : c.amounts) coinTitles.push_back(CoinTitle(amount));
        // The full list of titles is compared, so patterns 2 and 3 may send nothing but coin
        // texts.
        EXPECT_EQ(Titles(), coinTitles);
        engine.SetPaused(false);
        EXPECT_TRUE(service->Scheduled().empty());
    }
}

TEST_F(NotificationManagerTest, TheDebugSwitchTakesHoursAsSeconds) {
    Start(1, true);
    engine.SetPaused(true);
    std::vector<std::string> expected;
    // The same hours as in the Monday test, in the same order, taken as seconds: the first is due
    // at 10:00:11. The 54 minutes past the hour do not appear here.
    for (int seconds : {11, 23, 47, 71, 95, 119, 143, 167, 36, 60, 84})
        expected.push_back(LocalDateTime::FromUtc(kMondayTen + std::chrono::seconds(seconds)).Format());
    EXPECT_EQ(FireTimes(), expected);
}

TEST_F(NotificationManagerTest, StartRegistersTheChannelAndPausesLogTheirSteps) {
    // Pattern 3 is used because its two notifications keep the log below short.
    Start(3);
    const auto channels = service->Channels();
    ASSERT_EQ(channels.size(), 1u);
    NotificationChannel expected;
    expected.id = "regularly";
    expected.name = "regularly push";
    expected.description = "Notification is pushed regularly";
    expected.importance = NotificationImportance::High;
    // Compares the whole channel, so the fields not set above must have their default values too.
    EXPECT_EQ(channels[0], expected);

    // Drops what the start logged, leaving the lines of the pause alone.
    log.Clear();
    engine.SetPaused(true);
    // One line for the pause, then three for each of the two notifications, seven in all.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"pause", "DoNotification", "DoNotification on Android",
                                                     "DoNotification End", "DoNotification",
                                                     "DoNotification on Android", "DoNotification End"}));
}

TEST_F(NotificationManagerTest, OpenFromNotificationIsTrueOnlyForItsOwnChannel) {
    struct Case {
        std::optional<NotificationIntent> intent;
        bool opened;
        const char* line;
    };
    // Both intents carry the same id, so the channel alone decides between them. The first row has
    // no intent.
    const Case cases[] = {{std::nullopt, false, "Not Open From Notification"},
                          {NotificationIntent{3, "other"}, false, "Not Open From Notification"},
                          {NotificationIntent{3, "regularly"}, true, "Open From Notification"}};
    Start(1);
    for (const Case& c : cases) {
        service->SetLaunchIntent(c.intent);
        // Cleared for each case, so the comparison below also proves that the call logs exactly
        // one line.
        log.Clear();
        EXPECT_EQ(_manager->SendEventOnOpenFromNotificationIfNeed(), c.opened);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
}

}  // namespace
}  // namespace pn
