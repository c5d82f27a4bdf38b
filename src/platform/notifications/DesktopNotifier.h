// Shows notifications on the desktop through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus), with our icons from the content
// pack, and closes what it showed. What it shows is also noted in a small file, so a later
// run can close what a run that was killed left on the desktop (the ids are the server's,
// so only while the same bus and server live). Where there is no session bus or no
// notification service, each notification it cannot show gives one warning line and
// nothing else.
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
    // Icon names resolve to ICON_DIR/NAME.svg. SHOWN_FILE keeps the ids of what is on the
    // desktop between runs (empty: nothing is kept).
    explicit DesktopNotifier(std::filesystem::path iconDir, std::filesystem::path shownFile = {});
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    bool Present(const ScheduledNotification& notification) override;
    // Closes what this notifier showed, and what an earlier run noted as shown.
    void CloseAll() override;

    // "a & b" -> "a &amp; b": servers may read the body as markup.
    static std::string EscapeMarkup(const std::string& text);

private:
    DBusConnection* Connection(std::string& error);  // lock held
    std::string IconUri(const std::string& name) const;
    // Which notifications are on the desktop: the bus, the server (its unique name) and ids.
    struct ShownRecord {
        std::string bus;
        std::string server;
        std::vector<uint32_t> ids;
    };
    void LoadEarlier();
    void SaveShown(DBusConnection* connection);  // lock held

    std::mutex _mutex;
    std::filesystem::path _iconDir;
    std::filesystem::path _shownFile;
    DBusConnection* _connection = nullptr;
    ShownRecord _shown;    // this run's
    ShownRecord _earlier;  // what an earlier run noted and did not close
};

}  // namespace pn
