// The local-notification service and its file.
#include "platform/notifications/LocalNotificationService.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

using Json = nlohmann::json;

// Keeps channels and scheduled notifications in memory under one mutex and mirrors them to a JSON
// file, which is read in the constructor and rewritten by the methods that change them.
// SendNotification accepts a notification only for a known channel and queues it; DeliverDue later
// takes out what is due, saves the shorter schedule, and calls the presenter after releasing the
// lock. HoldDelivery and ReleaseDelivery bracket the start of a run, and the launch time given to
// the first also filters out what fell due earlier. The launch intent and the presenter are not
// saved.
constexpr uintmax_t kMaxFileBytes = 1 << 20;

// Channel options are written by name. Files from before held the enums' numbers (the
// order below), so a number in that range still reads.
template <typename Enum, size_t N>
struct OptionNames {
    const char* key;
    // Reading a number uses it as an index here, so the order of the entries is part of the file
    // format and must not change.
    std::array<std::pair<Enum, const char*>, N> names;

    const char* Name(Enum value) const {
        for (const auto& [option, name] : names)
            if (option == value) return name;
        // A value outside the table is written as the first entry's name, so the file still reads
        // back.
        return names[0].second;
    }
    // Accepts a name or an index: for importance, "default" and 3 both give Default, while 5 is
    // past the last index, 4, and throws. The exception travels up to Load, which then rejects the
    // whole file.
    Enum Read(const Json& j) const {
        const Json& value = j.at(key);
        if (value.is_string()) {
            for (const auto& [option, name] : names)
                if (value.get<std::string>() == name) return option;
        } else if (value.is_number_integer()) {
            const int64_t number = value.get<int64_t>();
            if (number >= 0 && number < static_cast<int64_t>(N))
                return names[static_cast<size_t>(number)].first;
        }
        throw std::invalid_argument(std::string("a channel's ") + key + " is not one of its names");
    }
};

constexpr OptionNames<NotificationImportance, 5> kImportance{"importance",
                                                             {{{NotificationImportance::None, "none"},
                                                               {NotificationImportance::Min, "min"},
                                                               {NotificationImportance::Low, "low"},
                                                               {NotificationImportance::Default, "default"},
                                                               {NotificationImportance::High, "high"}}}};
constexpr OptionNames<LockScreenVisibility, 3> kVisibility{"lockScreenVisibility",
                                                           {{{LockScreenVisibility::Private, "private"},
                                                             {LockScreenVisibility::Public, "public"},
                                                             {LockScreenVisibility::Secret, "secret"}}}};

Json ChannelJson(const NotificationChannel& c) {
    // nlohmann::json turns a list of pairs that each start with a string into an object. The keys
    // must match those ChannelFromJson reads.
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {kImportance.key, kImportance.Name(c.importance)},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPattern", c.vibrationPattern},
            {kVisibility.key, kVisibility.Name(c.lockScreenVisibility)}};
}

NotificationChannel ChannelFromJson(const Json& j) {
    NotificationChannel c;
    // at() throws on a missing key and get() on a wrong type, so no field is optional: a new one
    // added here would make existing files unreadable unless it gets a fallback.
    c.id = j.at("id").get<std::string>();
    c.name = j.at("name").get<std::string>();
    c.description = j.at("description").get<std::string>();
    c.importance = kImportance.Read(j);
    c.canBypassDnd = j.at("canBypassDnd").get<bool>();
    c.canShowBadge = j.at("canShowBadge").get<bool>();
    c.enableLights = j.at("enableLights").get<bool>();
    c.enableVibration = j.at("enableVibration").get<bool>();
    c.vibrationPattern = j.at("vibrationPattern").get<std::vector<int64_t>>();
    c.lockScreenVisibility = kVisibility.Read(j);
    return c;
}

Json ScheduledJson(const ScheduledNotification& s) {
    const LocalNotification& n = s.notification;
    // The fire time is stored as a wall-clock reading without a zone, such as
    // "2026-12-28T21:54:00"; it becomes an instant only in DeliverDue.
    return {{"id", s.id},         {"channelId", s.channelId},       {"title", n.title},
            {"text", n.text},     {"smallIcon", n.smallIcon},       {"largeIcon", n.largeIcon},
            {"number", n.number}, {"fireTime", n.fireTime.Format()}};
}

ScheduledNotification ScheduledFromJson(const Json& j) {
    ScheduledNotification s;
    s.id = j.at("id").get<int>();
    s.channelId = j.at("channelId").get<std::string>();
    LocalNotification& n = s.notification;
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.number = j.at("number").get<int>();
    auto fire = LocalDateTime::Parse(j.at("fireTime").get<std::string>());
    // Parse reports bad text by returning nullopt, which is turned into an exception so that Load
    // handles it like other damage.
    if (!fire) throw std::invalid_argument("a fire time is not a local date and time");
    n.fireTime = *fire;
    return s;
}

std::shared_ptr<LocalNotificationService>& Installed() {
    // Created on first use, which avoids depending on the initialisation order of globals in other
    // sources.
    static std::shared_ptr<LocalNotificationService> service;
    return service;
}

}  // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path file) : _file(std::move(file)) {
    if (!_file.empty()) Load();
}

std::shared_ptr<LocalNotificationService> LocalNotificationService::Get() {
    auto& service = Installed();
    // The fallback has no file, so what is scheduled on it lasts only in memory and is not carried
    // over by a later Install.
    if (!service) service = std::make_shared<LocalNotificationService>();
    return service;
}

void LocalNotificationService::Install(std::shared_ptr<LocalNotificationService> service) {
    // Whoever still holds the previous service keeps it alive through their own shared pointer.
    Installed() = std::move(service);
}

void LocalNotificationService::Load() {
    std::error_code ec;
    // A missing file is the normal first start: the defaults stand and nothing is logged.
    if (!std::filesystem::exists(_file, ec)) return;
    std::string problem;
    try {
        std::string readError;
        const std::optional<std::string> text = ReadFileText(_file, kMaxFileBytes, readError);
        if (!text) throw std::runtime_error(readError);
        const Json json = Json::parse(*text);
        // Everything is read into locals and moved into the members only after the last check, so
        // a file that fails halfway leaves the service empty and not partly filled.
        std::vector<NotificationChannel> channels;
        std::vector<ScheduledNotification> scheduled;
        for (const Json& c : json.at("channels")) channels.push_back(ChannelFromJson(c));
        for (const Json& s : json.at("scheduled")) scheduled.push_back(ScheduledFromJson(s));
        const int nextId = json.at("nextId").get<int>();
        // Ids start at 1, because SendNotification returns 0 for a dropped notification.
        if (nextId < 1) throw std::out_of_range("the next id is not positive");
        _channels = std::move(channels);
        _scheduled = std::move(scheduled);
        _nextId = nextId;
        return;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    std::string moveError;
    // Moving the file away keeps its contents from being overwritten by the next Save.
    const std::filesystem::path aside = MoveFileAside(_file, moveError);
    Log::Error("Local notifications: " + _file.string() + " cannot be read (" + problem + "); " +
               (aside.empty() ? "it could not be moved aside (" + moveError + ")"
                              : "moved to " + aside.filename().string()) +
               ", starting with nothing scheduled");
}

void LocalNotificationService::Save() {
    if (_file.empty()) return;
    Json channels = Json::array();
    for (const auto& c : _channels) channels.push_back(ChannelJson(c));
    Json scheduled = Json::array();
    for (const auto& s : _scheduled) scheduled.push_back(ScheduledJson(s));
    const Json json{{"channels", channels}, {"scheduled", scheduled}, {"nextId", _nextId}};
    std::string error;
    // With the replace handler, invalid UTF-8 in a title or text is written as the replacement
    // character; the default handler would throw out of Save.
    if (!WriteFileAtomically(_file, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", error))
        Log::Error("Local notifications: cannot write " + _file.string() + ": " + error);
}

void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(_mutex);
    auto same =
        std::find_if(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (same != _channels.end()) {
        // Registering an unchanged channel again costs no file write.
        if (*same == channel) return;
        *same = channel;
    } else {
        _channels.push_back(channel);
    }
    Save();
}

void LocalNotificationService::CancelAllDisplayedNotifications() {
    std::shared_ptr<INotificationPresenter> presenter;
    {
        std::lock_guard lock(_mutex);
        // The copied pointer keeps the presenter alive if SetPresenter swaps it meanwhile, and
        // CloseAll, which may wait on the bus, runs without our lock.
        presenter = _presenter;
    }
    if (presenter) presenter->CloseAll();
}

void LocalNotificationService::CancelAllScheduledNotifications() {
    std::lock_guard lock(_mutex);
    if (_scheduled.empty()) return;
    // _nextId is left alone, so ids given to cancelled notifications are not handed out again
    // straight away.
    _scheduled.clear();
    Save();
}

int LocalNotificationService::SendNotification(const LocalNotification& notification,
                                               const std::string& channelId) {
    std::lock_guard lock(_mutex);
    // Channels loaded from the file count as registered too.
    if (std::none_of(_channels.begin(), _channels.end(), [&](const auto& c) { return c.id == channelId; })) {
        Log::Warning("Local notifications: no channel \"" + channelId +
                     "\" is registered; notification dropped");
        return 0;
    }
    const int id = _nextId;
    // After INT32_MAX the count restarts at 1, which avoids signed overflow and skips 0, the value
    // for a dropped notification.
    _nextId = _nextId == INT32_MAX ? 1 : _nextId + 1;
    // The fire time is not checked here: one already past is simply due at the next DeliverDue,
    // which drops it if it lies before the launch time.
    _scheduled.push_back({id, channelId, notification});
    Save();
    return id;
}

std::optional<NotificationIntent> LocalNotificationService::GetLastNotificationIntent() const {
    std::lock_guard lock(_mutex);
    return _launchIntent;
}

void LocalNotificationService::SetLaunchIntent(std::optional<NotificationIntent> intent) {
    std::lock_guard lock(_mutex);
    _launchIntent = std::move(intent);
}

std::vector<ScheduledNotification> LocalNotificationService::Scheduled() const {
    std::lock_guard lock(_mutex);
    return _scheduled;
}

std::vector<NotificationChannel> LocalNotificationService::Channels() const {
    std::lock_guard lock(_mutex);
    return _channels;
}

void LocalNotificationService::SetPresenter(std::shared_ptr<INotificationPresenter> presenter) {
    std::lock_guard lock(_mutex);
    _presenter = std::move(presenter);
}

void LocalNotificationService::HoldDelivery(TimePoint launch) {
    std::lock_guard lock(_mutex);
    _deliveryHeld = true;
    // The launch time outlasts ReleaseDelivery and goes on filtering in later DeliverDue calls.
    _launch = launch;
}

void LocalNotificationService::ReleaseDelivery() {
    std::lock_guard lock(_mutex);
    _deliveryHeld = false;
}

// With a launch at 12:00 and NOW at 12:30, items due at 11:00, 12:00 and 12:10 all leave the
// schedule and 3 is returned; the 11:00 one is only logged, the other two are presented in that
// order.
int LocalNotificationService::DeliverDue(TimePoint now) {
    std::vector<std::pair<TimePoint, ScheduledNotification>> due;
    std::shared_ptr<INotificationPresenter> presenter;
    std::optional<TimePoint> launch;
    {
        std::lock_guard lock(_mutex);
        // Held items stay in the schedule, so CancelAllScheduledNotifications can still remove
        // them before the release.
        if (_deliveryHeld) return 0;
        launch = _launch;
        // Moves what is still in the future to the front, in its existing order; KEPT marks the
        // end of that part, and everything from there on is due.
        auto kept = std::stable_partition(_scheduled.begin(), _scheduled.end(), [&](const auto& s) {
            return s.notification.fireTime.ToUtc() > now;
        });
        if (kept == _scheduled.end()) return 0;
        for (auto it = kept; it != _scheduled.end(); ++it)
            due.emplace_back(it->notification.fireTime.ToUtc(), *it);
        _scheduled.erase(kept, _scheduled.end());
        // Saved before anything is shown, so a run that ends in between loses a notification
        // instead of showing it again next time.
        Save();
        presenter = _presenter;
    }
    // The stable sort keeps the scheduling order among items with the same fire time;
    // partition_point below needs the ascending order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Counted before stale items are removed, so the result includes those that are not shown.
    const int fellDue = static_cast<int>(due.size());
    if (launch) {
        const auto stale = std::partition_point(due.begin(), due.end(),
                                                [&](const auto& item) { return item.first < *launch; });
        for (auto it = due.begin(); it != stale; ++it)
            Log::Info("Local notifications: \"" + it->second.notification.title +
                      "\" fell due before this run and is not shown");
        due.erase(due.begin(), stale);
    }
    // Shown outside the lock: a presenter may take its time over the desktop bus.
    for (const auto& [when, notification] : due) {
        if (presenter)
            presenter->Present(notification);
        else
            Log::Warning("Local notifications: nothing can show \"" + notification.notification.title + "\"");
    }
    return fellDue;
}

}  // namespace pn
