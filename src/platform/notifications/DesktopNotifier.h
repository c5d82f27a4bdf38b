// Shows notifications on the desktop through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus), with our icons from the content
// pack, and closes what it showed. Where there is no session bus or no notification
// service, each notification it cannot show gives one warning line and nothing else.
// In a browser it shows them with the Web Notifications API, once the player has allowed it
// (the page asks on the first touch or click), with the icons the site serves beside the
// page; they can fire only while the page is open, in front or in the background: a closed
// page runs nothing (a push server with a service worker would be needed for that).
//
// Threads: any; one lock guards the connection.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/notifications/LocalNotificationService.h"

struct DBusConnection;

namespace pn {

class DesktopNotifier final : public INotificationPresenter {
public:
    // Icon names resolve to ICON_DIR/NAME.svg.
    explicit DesktopNotifier(std::filesystem::path iconDir);
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool Present(const ScheduledNotification& notification) override;
    void CloseAll() override;

    // "a & b" -> "a &amp; b": servers may read the body as markup.
    static std::string EscapeMarkup(const std::string& text);

private:
    DBusConnection* Connection(std::string& error);  // lock held
    std::string IconUri(const std::string& name) const;

    std::mutex _mutex;
    std::filesystem::path _iconDir;
    DBusConnection* _connection = nullptr;
    std::vector<uint32_t> _shown;
};

}  // namespace pn
