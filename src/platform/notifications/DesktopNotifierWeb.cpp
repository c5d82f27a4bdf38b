// Notifications in a browser through the Web Notifications API. The delivery thread calls
// in from a worker; the API lives on the page, so each call runs there (and waits for it).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "platform/log/Log.h"
#include "platform/notifications/DesktopNotifier.h"

namespace pn {

// The page closes what it showed when it goes, so nothing is kept between runs here.
DesktopNotifier::DesktopNotifier(std::filesystem::path iconDir, std::filesystem::path shownFile)
    : _iconDir(std::move(iconDir)), _shownFile(std::move(shownFile)) {}

DesktopNotifier::~DesktopNotifier() = default;

std::string DesktopNotifier::IconUri(const std::string& name) const {
    // The site serves the content pack's icons in icons/ beside the page.
    return name.empty() ? std::string() : "icons/" + name + ".svg";
}

bool DesktopNotifier::Present(const ScheduledNotification& notification) {
    const LocalNotification& n = notification.notification;
    const std::string tag = "palettenest-" + std::to_string(notification.id);
    const std::string icon = IconUri(n.largeIcon.empty() ? n.smallIcon : n.largeIcon);
    // 1 shown, 0 not allowed (yet), -1 the browser has no notifications.
    // clang-format off
    const int shown = MAIN_THREAD_EM_ASM_INT(
        {
            if (typeof Notification == "undefined") return -1;
            if (Notification.permission != "granted") return 0;
            var shown = new Notification(
                UTF8ToString($0),
                {body : UTF8ToString($1), icon : UTF8ToString($2) || undefined, tag : UTF8ToString($3)});
            (Module.pnNotifications = Module.pnNotifications || []).push(shown);
            return 1;
        },
        n.title.c_str(), n.text.c_str(), icon.c_str(), tag.c_str());
    // clang-format on
    if (shown == 1) {
        Log::Info("Web notifications: showed \"" + n.title + "\"");
        return true;
    }
    Log::Warning(std::string("Web notifications: cannot show \"") + n.title + "\": " +
                 (shown == 0 ? "the player has not allowed notifications" : "this browser has none"));
    return false;
}

void DesktopNotifier::CloseAll() {
    MAIN_THREAD_EM_ASM({
        (Module.pnNotifications || []).forEach(function(shown) { shown.close(); });
        Module.pnNotifications = [];
    });
}

}  // namespace pn
#endif
