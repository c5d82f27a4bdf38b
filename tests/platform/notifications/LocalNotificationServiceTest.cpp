// The local-notification service: its file, damaged files, channels, delivery of what
// falls due, and local fire times across time zones and daylight saving.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/notifications/LocalNotificationService.h"
#include "support/TempDir.h"

namespace pn {
namespace {

using TimePoint = LocalNotificationService::TimePoint;

// The parse result is dereferenced unchecked, so pass only well-formed literals.
TimePoint Utc(const char* text) {
    return *WallClock::ParseIso8601(text);
}

// The local zone is process-wide state, so each test on this fixture starts in Berlin and TearDown
// puts UTC back for whatever runs next. The expected times below rest on Berlin being one hour
// ahead of UTC in winter and two in summer. If the zone can't be set, the fatal assertion in SetUp
// keeps the test body from running.
class ZoneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SetLocalTimeZone("Europe/Berlin")); }
    void TearDown() override { SetLocalTimeZone("UTC"); }
};

// Takes the place of a real display. It accepts each notification and keeps the titles in the
// order of the Present calls, so a test can check both what was shown and in which order.
class RecordingPresenter final : public INotificationPresenter {
public:
    bool Present(const ScheduledNotification& n) override {
        shown.push_back(n.notification.title);
        return true;
    }
    void CloseAll() override { ++closed; }
    std::vector<std::string> shown;
    int closed = 0;
};

// The time is a wall-clock time without a zone, read in whatever zone is set. Equal arguments
// build equal notifications, which lets a test rebuild one and compare it with what a service read
// back from its file. Text follows from the title, so two titles differ in both fields.
LocalNotification At(const std::string& title, const char* localTime) {
    LocalNotification n;
    n.title = title;
    n.text = "body of " + title;
    n.smallIcon = "icon_s";
    n.largeIcon = "icon_l";
    n.fireTime = *LocalDateTime::Parse(localTime);
    n.number = 1;
    return n;
}

// Fields not set here keep their defaults. The test of old numeric files compares against this
// value, so a changed default for the description, the flags or the lock-screen visibility would
// make it fail.
NotificationChannel Channel(const char* id) {
    NotificationChannel c;
    c.id = id;
    c.name = "name";
    c.importance = NotificationImportance::High;
    return c;
}

using LocalTimeTest = ZoneTest;

TEST_F(LocalTimeTest, AddingHoursKeepsTheWallClockAcrossDaylightSaving) {
    // Berlin moves to summer time on 2027-03-28 at 02:00.
    const LocalDateTime saturday = LocalDateTime::FromUtc(Utc("2027-03-27T09:00:00Z"));
    EXPECT_EQ(saturday.Format(), "2027-03-27T10:00:00");
    // The sum is done on the wall clock: 10:00 plus 23:54 reads 09:54 the next day. Only 22 hours
    // 54 minutes really pass, since the night loses an hour. Adding the same span in UTC would
    // give 08:54Z, which is 10:54 local.
    const LocalDateTime sunday = saturday.PlusSeconds(23 * 3600 + 54 * 60);
    EXPECT_EQ(sunday.Format(), "2027-03-28T09:54:00");
    // Sunday morning is already summer time, so the offset to take off is two hours, not
    // Saturday's one.
    EXPECT_EQ(WallClock::FormatIso8601(sunday.ToUtc()), "2027-03-28T07:54:00.000Z");
    // 02:30 never happens that night; it is taken as 03:30 summer time.
    EXPECT_EQ(WallClock::FormatIso8601(LocalDateTime::Parse("2027-03-28T02:30:00")->ToUtc()),
              "2027-03-28T01:30:00.000Z");
    // Month and year ends roll over.
    EXPECT_EQ(LocalDateTime::Parse("2026-12-31T23:30:00")->PlusSeconds(3600).Format(), "2027-01-01T00:30:00");
    // 2028 is a leap year, so a day after 28 February is the 29th and not 1 March.
    EXPECT_EQ(LocalDateTime::Parse("2028-02-28T12:00:00")->PlusSeconds(86400).Format(),
              "2028-02-29T12:00:00");
}

TEST_F(LocalTimeTest, ParsingAndZonesRejectWhatIsNotThere) {
    // Each string breaks one part of the format: nothing at all, month 13, a 30 February, hour 24,
    // a space for the T, a trailing zone letter, and fields without their leading zeros.
    for (const char* bad : {"", "2026-13-01T00:00:00", "2026-02-30T10:00:00", "2026-01-01T24:00:00",
                            "2026-01-01 10:00:00", "2026-01-01T10:00:00Z", "2026-1-1T1:0:0x"})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
    // Besides unknown names, paths are refused, both those that climb out of a folder and absolute
    // ones.
    for (const char* zone : {"Nowhere/City", "../../etc/passwd", "/etc/localtime", ""})
        EXPECT_FALSE(SetLocalTimeZone(zone)) << zone;
    // The refused names must leave the zone as it was: 09:00Z still reads 10:00, Berlin's winter
    // time.
    EXPECT_EQ(LocalDateTime::FromUtc(Utc("2026-12-21T09:00:00Z")).Format(), "2026-12-21T10:00:00");
    ASSERT_TRUE(SetLocalTimeZone("Asia/Tokyo"));
    EXPECT_EQ(LocalDateTime::FromUtc(Utc("2026-12-21T09:00:00Z")).Format(), "2026-12-21T18:00:00");
}

using NotificationServiceTest = ZoneTest;

TEST_F(NotificationServiceTest, ScheduleAndChannelsSurviveAReopenAndCancelClearsTheFile) {
    testing::TempDir dir;
    // The temporary folder starts empty, so the service has to create the "notifications"
    // subfolder before it can save.
    const auto file = dir.Path() / "notifications" / "notifications.json";
    {
        // The inner scopes end one service before the next opens the same file, so whatever the
        // second one knows can only have come from disk.
        LocalNotificationService service(file);
        service.RegisterChannel(Channel("regularly"));
        // A positive id means the notification was scheduled; 0 is the answer for one that was
        // dropped.
        EXPECT_GT(service.SendNotification(At("first", "2026-12-21T21:54:00"), "regularly"), 0);
        EXPECT_GT(service.SendNotification(At("second", "2026-12-22T09:54:00"), "regularly"), 0);
    }
    {
        LocalNotificationService service(file);
        ASSERT_EQ(service.Channels().size(), 1u);
        EXPECT_EQ(service.Channels()[0], Channel("regularly"));
        const auto scheduled = service.Scheduled();
        ASSERT_EQ(scheduled.size(), 2u);
        // Compares the whole notification, so a field lost on the way through the file shows up
        // here.
        EXPECT_EQ(scheduled[1].notification, At("second", "2026-12-22T09:54:00"));
        EXPECT_NE(scheduled[0].id, scheduled[1].id);
        service.CancelAllScheduledNotifications();
    }
    // A third service reads the file again, which shows that the cancel reached the disk and not
    // just the memory of the second one.
    EXPECT_TRUE(LocalNotificationService(file).Scheduled().empty());
    // No temporary sibling of the file may be left behind once the saves are done.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(NotificationServiceTest, ChannelOptionsAreWrittenByNameAndOldNumericFilesStillRead) {
    testing::TempDir dir;
    const auto file = dir.Path() / "notifications.json";
    NotificationChannel quiet = Channel("quiet");
    quiet.importance = NotificationImportance::Min;
    quiet.lockScreenVisibility = LockScreenVisibility::Secret;
    {
        LocalNotificationService service(file);
        service.RegisterChannel(Channel("regularly"));
        service.RegisterChannel(quiet);
    }
    // The raw JSON is checked first, since a round trip through the service alone would also pass
    // if the options were still written as numbers.
    std::ifstream in(file);
    const nlohmann::json written = nlohmann::json::parse(in);
    EXPECT_EQ(written["channels"][0]["importance"], "high");
    EXPECT_EQ(written["channels"][0]["lockScreenVisibility"], "private");
    EXPECT_EQ(written["channels"][1]["importance"], "min");
    EXPECT_EQ(written["channels"][1]["lockScreenVisibility"], "secret");
    EXPECT_EQ(LocalNotificationService(file).Channels(),
              (std::vector<NotificationChannel>{Channel("regularly"), quiet}));

    // Files written before the options had names hold their numbers.
    std::ofstream(file, std::ios::trunc) << R"({"channels": [{"id": "regularly", "name": "name",
        "description": "", "importance": 4, "canBypassDnd": false, "canShowBadge": false,
        "enableLights": false, "enableVibration": false, "vibrationPattern": [],
        "lockScreenVisibility": 0}], "scheduled": [], "nextId": 1})";
    // Capturing starts before the service exists, so a complaint made while the old file loads
    // would be caught.
    LogCapture log;
    LocalNotificationService old(file);
    // Equality with the helper's channel means that importance 4 reads as High and visibility 0 as
    // the default, the one written as "private" above.
    EXPECT_EQ(old.Channels(), std::vector<NotificationChannel>{Channel("regularly")});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NotificationServiceTest, ADamagedFileIsMovedAsideAndTheServiceStartsEmpty) {
    // The cases go from broken syntax through a wrong root type, an entry with missing fields and
    // an unreadable fire time to values out of range. A nextId of 0 counts as damage too: 0 is the
    // answer for a dropped notification, so it can't be an id.
    const char* damaged[] = {
        "{not json",
        "[]",
        R"({"channels": [], "scheduled": [{"id": 1}], "nextId": 2})",
        R"({"channels": [], "scheduled": [{"id": 1, "channelId": "regularly", "title": "t", "text": "b",
            "smallIcon": "icon_s", "largeIcon": "icon_l", "number": 1, "fireTime": "Monday"}], "nextId": 2})",
        R"({"channels": [], "scheduled": [], "nextId": 0})",
        // An option that is neither a name nor one of the numbers files once held.
        R"({"channels": [{"id": "c", "name": "n", "description": "", "importance": "loud",
            "canBypassDnd": false, "canShowBadge": false, "enableLights": false, "enableVibration": false,
            "vibrationPattern": [], "lockScreenVisibility": 0}], "scheduled": [], "nextId": 1})",
        R"({"channels": [{"id": "c", "name": "n", "description": "", "importance": 4,
            "canBypassDnd": false, "canShowBadge": false, "enableLights": false, "enableVibration": false,
            "vibrationPattern": [], "lockScreenVisibility": 7}], "scheduled": [], "nextId": 1})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // A new folder for each case keeps the count of directory entries below exact.
        testing::TempDir dir;
        const auto file = dir.Path() / "notifications.json";
        std::ofstream(file) << text;
        LogCapture log;
        LocalNotificationService service(file);
        EXPECT_TRUE(service.Scheduled().empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        // Only the start of the new name is checked; what follows the last dash is left open.
        EXPECT_NE(log.Lines()[0].text.find("moved to notifications.json.damaged-"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(file));
        // The moved file keeps what was there, and the service works on.
        const auto entries = std::filesystem::directory_iterator(dir.Path());
        // The original name is gone, so the single entry left is the moved file.
        EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
        service.RegisterChannel(Channel("regularly"));
        service.SendNotification(At("after", "2026-12-21T21:54:00"), "regularly");
        // The save made a new file under the original name. A count of 1 also shows that no entry
        // from the damaged text was carried over.
        EXPECT_EQ(LocalNotificationService(file).Scheduled().size(), 1u);
    }
}

TEST_F(NotificationServiceTest, ANotificationOnAnUnknownChannelIsDropped) {
    LocalNotificationService service;
    LogCapture log;
    EXPECT_EQ(service.SendNotification(At("lost", "2026-12-21T21:54:00"), "regularly"), 0);
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(NotificationServiceTest, WhatFallsDueIsPresentedEarliestFirstAndLeavesTheSchedule) {
    testing::TempDir dir;
    const auto file = dir.Path() / "notifications.json";
    LocalNotificationService service(file);
    auto presenter = std::make_shared<RecordingPresenter>();
    service.SetPresenter(presenter);
    service.RegisterChannel(Channel("regularly"));
    // The sending order differs from the order of fire times on purpose, so a presenter fed in
    // sending order would fail the check below.
    service.SendNotification(At("later", "2026-12-22T09:54:00"), "regularly");
    service.SendNotification(At("tomorrow", "2026-12-22T22:00:00"), "regularly");
    service.SendNotification(At("tonight", "2026-12-21T21:54:00"), "regularly");

    // 21:53:59 local is 20:53:59 UTC: nothing yet.
    EXPECT_EQ(service.DeliverDue(Utc("2026-12-21T20:53:59Z")), 0);
    // 09:00Z is 10:00 local, past 21:54 of the day before and 09:54 of the same day, but not
    // 22:00. Two are delivered and "tomorrow" stays.
    EXPECT_EQ(service.DeliverDue(Utc("2026-12-22T09:00:00Z")), 2);
    EXPECT_EQ(presenter->shown, (std::vector<std::string>{"tonight", "later"}));
    // Read through a second service, so the removal must be in the file; otherwise a restart would
    // show the same notifications again.
    ASSERT_EQ(LocalNotificationService(file).Scheduled().size(), 1u);
    EXPECT_EQ(service.Scheduled()[0].notification.title, "tomorrow");

    service.CancelAllDisplayedNotifications();
    EXPECT_EQ(presenter->closed, 1);
}

// A launch holds delivery until the app has taken back what an earlier run left; after that,
// what fell due before the launch is dropped unseen, and what falls due later is shown.
TEST_F(NotificationServiceTest, HeldDeliveryShowsNothingUntilReleasedAndNothingDueBeforeTheLaunch) {
    LocalNotificationService service;
    auto presenter = std::make_shared<RecordingPresenter>();
    service.SetPresenter(presenter);
    service.RegisterChannel(Channel("regularly"));
    service.SendNotification(At("while away", "2026-12-21T21:54:00"), "regularly");
    service.SendNotification(At("just after launch", "2026-12-21T22:00:02"), "regularly");
    service.SendNotification(At("later", "2026-12-22T09:54:00"), "regularly");

    // The time given here is kept as the launch time, the line between what is dropped and what is
    // shown after the release.
    service.HoldDelivery(Utc("2026-12-21T21:00:00Z"));  // 22:00 local
    // At 22:00:05 local two notifications are already due, yet the hold makes the answer 0.
    EXPECT_EQ(service.DeliverDue(Utc("2026-12-21T21:00:05Z")), 0);
    EXPECT_EQ(service.Scheduled().size(), 3u) << "held, nothing leaves the schedule";
    service.ReleaseDelivery();
    LogCapture log;
    // The count covers the dropped one as well: "while away" (21:54) lies before the 22:00 launch,
    // "just after launch" (22:00:02) after it. Both leave the schedule, but only the second
    // reaches the presenter.
    EXPECT_EQ(service.DeliverDue(Utc("2026-12-21T21:00:05Z")), 2);
    EXPECT_EQ(presenter->shown, std::vector<std::string>{"just after launch"});
    EXPECT_TRUE(
        log.Contains("Local notifications: \"while away\" fell due before this run and is not shown"));
    EXPECT_EQ(service.DeliverDue(Utc("2026-12-22T09:00:00Z")), 1);
    EXPECT_EQ(presenter->shown, (std::vector<std::string>{"just after launch", "later"}));
}

TEST_F(NotificationServiceTest, WithNothingToShowThemDueNotificationsGiveAWarningEach) {
    // No presenter is set here, which is the case under test.
    LocalNotificationService service;
    service.RegisterChannel(Channel("regularly"));
    service.SendNotification(At("tonight", "2026-12-21T21:54:00"), "regularly");
    LogCapture log;
    // The notification still counts as handled although nobody could show it.
    EXPECT_EQ(service.DeliverDue(Utc("2026-12-22T00:00:00Z")), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
}

}  // namespace
}  // namespace pn
