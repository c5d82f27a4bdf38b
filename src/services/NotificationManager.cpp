// The call-back series, its texts and its channel.
#include "services/NotificationManager.h"

#include "foundation/OfflineRewardRate.h"
#include "platform/notifications/LocalNotificationService.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

// Emoji are written as escapes so the invisible variation selector (U+FE0F after every
// exclamation mark and the heart; never after the question mark) cannot be lost in editing.
#define PN_EXCLAIM "\u2757\uFE0F"
#define PN_QUESTION "\u2753"
#define PN_HEART "\u2764\uFE0F"

constexpr const char* kSmallIcon = "icon_s";
constexpr const char* kLargeIcon = "icon_l";

}  // namespace

// The 36, 60 and 84 hour coin texts are worked out here, once, and pattern 1 reuses them at each
// pause. ScheduleCoinSeries instead builds its texts anew each time it runs.
NotificationManager::NotificationManager()
    : _push12{"\u3010Many people have difficulty in drawing this picture" PN_EXCLAIM "\U0001F62B\u3011",
              "Can you make happy" PN_QUESTION PN_HEART},
      _push24{"\u3010Let's make happy" PN_EXCLAIM "\U0001F62B\u3011", "Need your help\U0001F494"},
      _push48{"\u3010Can you draw it properly" PN_QUESTION "\U0001F9D0\u3011",
              "Let's make happy " PN_EXCLAIM},
      _push72{"\u3010Have fun drawing and make happy" PN_EXCLAIM " \U0001F973\u3011",
              "The more I draw, the happier" PN_EXCLAIM "\U0001F60A"},
      _push96{"\u3010This must be hard to draw.\U0001F914\u3011", "I want to make them happy...\U0001F60A"},
      _push120{"\u3010Something is missing\U0001F62B\u3011", "What do you think it is" PN_QUESTION},
      _push144{"\U0001F525\u3010Afraid of a challenge" PN_QUESTION "\u3011",
               "You have a lot of intelligence\U0001F914"},
      _push168{"\U0001F3A8\u3010Can you make perfect paint" PN_QUESTION "\u3011", "Take a look" PN_EXCLAIM},
      _push36(CoinContent(36)),
      _push60(CoinContent(60)),
      _push84(CoinContent(84)) {}

NotificationManager::NotificationContent NotificationManager::CoinContent(int hours) {
    // The hours are widened before the multiplication, so the seconds are computed in 64 bits: 36
    // hours give 129600.
    const int amount = OfflineRewardRate::AmountForSeconds(int64_t{hours} * 3600);
    return {"\U0001F48EWOW" PN_EXCLAIM PN_EXCLAIM "\U0001F48E\u3010You earned " + std::to_string(amount) +
                " \U0001F48Es" PN_EXCLAIM "\u3011\U0001F4B5\U0001F4B5",
            "It's time to draw" PN_EXCLAIM "\U0001F3A8"};
}

// Registers the channel that DoNotification sends to and SendEventOnOpenFromNotificationIfNeed
// compares with, clears old notifications, then releases delivery. Keep that order: released
// earlier, a leftover could still be shown.
void NotificationManager::Start() {
    NotificationChannel channel;
    channel.id = _channelId;
    channel.name = "regularly push";
    channel.description = "Notification is pushed regularly";
    channel.importance = NotificationImportance::High;
    LocalNotificationService::Get()->RegisterChannel(channel);
    // What an earlier run left is taken back before anything may be shown.
    CancelAllNotification();
    LocalNotificationService::Get()->ReleaseDelivery();
    GetGameObject().DontDestroyOnLoad();
}

// Clears both what is already on display and what is still waiting to fire. It is static and uses
// no member, so it can be called without an instance.
void NotificationManager::CancelAllNotification() {
    auto service = LocalNotificationService::Get();
    service->CancelAllDisplayedNotifications();
    service->CancelAllScheduledNotifications();
}

// Runs on both pausing and resuming. Cancelling comes before the paused check, so a resume leaves
// nothing pending and a new pause replaces the series instead of adding a second one. The pattern
// is read at each pause, so a newly applied remote value counts from the next pause on. Without a
// store nothing is scheduled.
void NotificationManager::OnApplicationPause(bool paused) {
    Log::Info("pause");
    CancelAllNotification();
    if (!paused) return;
    RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    if (!store) return;
    switch (store->PushPattern.Value) {
        case 1:
            // With 54 minutes added, each text fires six minutes before a multiple of 12 hours: 11
            // h 54 min for _push12, 167 h 54 min for _push168.
            for (const auto& [hours, content] : {std::pair{11, &_push12},
                                                 {23, &_push24},
                                                 {47, &_push48},
                                                 {71, &_push72},
                                                 {95, &_push96},
                                                 {119, &_push120},
                                                 {143, &_push144},
                                                 {167, &_push168}})
                DoNotification(hours, 54, content->Title, content->Body);
            // The coin texts of this pattern fire on the full hour, in between the plain ones: 36
            // falls between 23:54 and 47:54.
            DoNotification(36, 0, _push36.Title, _push36.Body);
            DoNotification(60, 0, _push60.Title, _push60.Body);
            DoNotification(84, 0, _push84.Title, _push84.Body);
            break;
        case 2:
            ScheduleCoinSeries({12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132, 144, 156, 168});
            break;
        case 3:
            ScheduleCoinSeries({24, 168});
            break;
        // Any other value, such as 0, schedules nothing; the cancelling above has still taken
        // effect.
        default:
            break;
    }
}

// Each text names the coins for the full h hours but fires six minutes earlier: 24 is sent after
// 23 h 54 min with the amount for 24 hours. An hour value below 1 would give a negative hour part.
void NotificationManager::ScheduleCoinSeries(std::initializer_list<int> hours) {
    for (int h : hours) {
        const NotificationContent content = CoinContent(h);
        DoNotification(h - 1, 54, content.Title, content.Body);
    }
}

// Schedules one notification relative to the present moment. It cancels nothing itself, so
// repeated calls add up until CancelAllNotification runs.
void NotificationManager::DoNotification(int afterHour, int afterMinute, const std::string& title,
                                         const std::string& body) {
    Log::Info("DoNotification");
    Log::Info("DoNotification on Android");
    const LocalDateTime now = LocalDateTime::FromUtc(GetEngine().Clock().UtcNow());
    // 11 hours and 54 minutes give 39600 + 3240 = 42840 seconds; with forDebug the same call waits
    // 11 seconds.
    const int64_t delay =
        forDebug ? int64_t{afterHour} : int64_t{afterHour} * 3600 + int64_t{afterMinute} * 60;
    LocalNotification notification;
    notification.title = title;
    notification.text = body;
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    notification.fireTime = now.PlusSeconds(delay);
    notification.number = 1;
    LocalNotificationService::Get()->SendNotification(notification, _channelId);
    Log::Info("DoNotification End");
}

// Sends nothing itself: it reports whether the last notification intent belongs to this class's
// channel, and leaves acting on that to the caller. No intent, or one from another channel, gives
// false.
bool NotificationManager::SendEventOnOpenFromNotificationIfNeed() {
    const auto intent = LocalNotificationService::Get()->GetLastNotificationIntent();
    if (intent && intent->channelId == _channelId) {
        Log::Info("Open From Notification");
        return true;
    }
    Log::Info("Not Open From Notification");
    return false;
}

}  // namespace pn

#undef PN_EXCLAIM
#undef PN_QUESTION
#undef PN_HEART
