// Lists what is pending, earliest first: one JSON array of {id, channel, title, body,
// icons, number, fireTimeLocal, fireTimeUtc}; the UTC time is the local fire time read in
// this run's time zone (TZ or --tz). Usage errors print one line and return 2.
#include "app/NotificationsCommand.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/scenes/ServiceObjects.h"
#include "platform/DataDir.h"
#include "platform/engine/Time.h"
#include "platform/notifications/LocalNotificationService.h"

namespace pn {
namespace {

// Answers the `list` subcommand: it reads the options, loads the schedule of the chosen data
// directory, sorts it and prints it. Each mistake in the words leaves through
// NotificationsUsageError before the schedule is loaded, so standard output stays empty then. The
// time zone has to be set before the sort, since both sorting and printing turn local fire times
// into UTC.
int NotificationsUsageError(const std::string& message) {
    std::cerr << "notifications: " << message << "\n";
    return 2;
}

}  // namespace

int RunNotificationsCommand(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "list") return NotificationsUsageError("missing subcommand (list)");
    std::optional<std::filesystem::path> dataDir;
    for (size_t i = 1; i < args.size(); ++i) {
        // Tested for both options at once, so that reading args[i + 1] below stays in range: `list
        // --tz` has two words and fails here at i = 1.
        if ((args[i] == "--data-dir" || args[i] == "--tz") && i + 1 >= args.size())
            return NotificationsUsageError("missing value for " + args[i]);
        if (args[i] == "--data-dir") {
            dataDir = args[++i];
        } else if (args[i] == "--tz") {
            if (!SetLocalTimeZone(args[i + 1]))
                return NotificationsUsageError("unknown time zone " + args[i + 1]);
            ++i;
        } else {
            return NotificationsUsageError("unknown option " + args[i]);
        }
    }
    const LocalNotificationService service(NotificationsFile(ResolveDataDir(dataDir)));
    auto scheduled = service.Scheduled();
    // Stable, so notifications due at the same instant keep the order Scheduled gave them.
    std::stable_sort(scheduled.begin(), scheduled.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime.ToUtc() < b.notification.fireTime.ToUtc();
    });
    // Made an array from the start, so an empty schedule prints [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ScheduledNotification& s : scheduled) {
        const LocalNotification& n = s.notification;
        list.push_back({{"id", s.id},
                        {"channel", s.channelId},
                        {"title", n.title},
                        {"body", n.text},
                        {"icons", {{"small", n.smallIcon}, {"large", n.largeIcon}}},
                        {"number", n.number},
                        {"fireTimeLocal", n.fireTime.Format()},
                        {"fireTimeUtc", WallClock::FormatIso8601(n.fireTime.ToUtc())}});
    }
    // Bytes that are not UTF-8 come out as U+FFFD; the default handler would throw on them.
    std::cout << list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    return 0;
}

}  // namespace pn
