// Call-back notifications: whenever the app goes to the background, everything pending is
// cancelled and a week of local notifications is scheduled (the series the remote value
// PushPattern names, some announcing the coins the offline reward has collected); coming
// back cancels them all. A scene singleton that survives scene loads.
//
// Main thread only (engine callbacks); the notifications live in the platform service.
#pragma once

#include <initializer_list>
#include <string>

#include "foundation/SingletonComponent.h"

namespace pn {

class NotificationManager final : public SingletonComponent<NotificationManager> {
public:
    struct NotificationContent {
        std::string Title;
        std::string Body;
    };

    NotificationManager();

    // Scene value: delays given in hours are used as seconds (minutes ignored), to try a
    // series out in a minute or two.
    bool forDebug = false;

    void DoNotification(int afterHour, int afterMinute, const std::string& title, const std::string& body);
    static void CancelAllNotification();
    bool SendEventOnOpenFromNotificationIfNeed();

    // The coin text for an absence of HOURS whole hours.
    static NotificationContent CoinContent(int hours);
    const std::string& ChannelId() const { return _channelId; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void ScheduleCoinSeries(std::initializer_list<int> hours);

    std::string _channelId = "regularly";
    NotificationContent _push12, _push24, _push48, _push72, _push96, _push120, _push144, _push168;
    NotificationContent _push36, _push60, _push84;
};

}  // namespace pn
