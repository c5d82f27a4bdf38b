// The local-notification service: notification channels, notifications scheduled for a
// local date and time, cancelling, and the notification that opened the app. Everything is
// kept in one JSON file of the data directory, replaced atomically on every change; a file
// that cannot be read is moved aside with an error line and the service starts empty.
// What falls due is handed to a presenter (the desktop's notification service) by
// DeliverDue, which a delivery thread calls while the game runs.
//
// Threads: every method may be called from any thread (one lock guards the state).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/LocalDateTime.h"

namespace pn {

enum class NotificationImportance { None, Min, Low, Default, High };
enum class LockScreenVisibility { Private, Public, Secret };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalDateTime fireTime;
    int number = 0;

    bool operator==(const LocalNotification&) const = default;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

// What opened the app: the notification's id and channel.
struct NotificationIntent {
    int id = 0;
    std::string channelId;
};

// Shows a notification that fell due; false when it could not be shown.
class INotificationPresenter {
public:
    virtual ~INotificationPresenter() = default;
    virtual bool Present(const ScheduledNotification& notification) = 0;
    // Takes back everything this presenter has shown.
    virtual void CloseAll() = 0;
};

class LocalNotificationService {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Keeps its state in FILE (read now); an empty path keeps it in memory only.
    explicit LocalNotificationService(std::filesystem::path file = {});

    // The service of this run; a memory-only one until the app installs its own.
    static std::shared_ptr<LocalNotificationService> Get();
    static void Install(std::shared_ptr<LocalNotificationService> service);

    void RegisterChannel(const NotificationChannel& channel);
    // Takes back every notification already shown.
    void CancelAllDisplayedNotifications();
    // Drops every scheduled notification that has not fired.
    void CancelAllScheduledNotifications();
    // Schedules NOTIFICATION on CHANNEL_ID and returns its id; 0 (with a warning) when the
    // channel was never registered, as a phone would drop it.
    int SendNotification(const LocalNotification& notification, const std::string& channelId);

    std::optional<NotificationIntent> GetLastNotificationIntent() const;
    // Set by the launcher when a notification opened the app.
    void SetLaunchIntent(std::optional<NotificationIntent> intent);

    std::vector<ScheduledNotification> Scheduled() const;
    std::vector<NotificationChannel> Channels() const;

    void SetPresenter(std::shared_ptr<INotificationPresenter> presenter);
    // Hands every notification whose fire time (read in the current time zone) is at or
    // before NOW to the presenter, earliest first, and removes it from the schedule.
    // Returns how many fell due. While delivery is held, nothing is handed over.
    int DeliverDue(TimePoint now);

    // Holds delivery from LAUNCH on: what an earlier run left in the schedule is stale, and
    // the app takes it back before anything may be shown. Once released, a notification
    // that fell due before LAUNCH, while no run could show it, is dropped unseen.
    void HoldDelivery(TimePoint launch);
    // Lets delivery start; the app calls it once it has cancelled what an earlier run left.
    void ReleaseDelivery();

private:
    void Load();
    void Save();  // lock held

    mutable std::mutex _mutex;
    std::filesystem::path _file;
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    int _nextId = 1;
    std::optional<NotificationIntent> _launchIntent;
    std::shared_ptr<INotificationPresenter> _presenter;
    bool _deliveryHeld = false;
    std::optional<TimePoint> _launch;  // what fell due before it is never shown
};

}  // namespace pn
