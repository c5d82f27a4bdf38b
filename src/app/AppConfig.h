// The --config FILE of a run: a JSON object with one section per stand-in service. Every
// setting has a default, so a run needs no file. Unknown keys are errors that name them.
// Sections so far: "remoteConfig" {"url": "file://..." | "http(s)://..."};
// "ads" {"fill": 0..1, "loadSeconds": >= 0, "failDisplay": bool};
// "notifications" {"debugSeconds": false}.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace pn {

struct RemoteConfigSettings {
    std::string url;  // empty: no server, every fetch fails as offline
};

// The local ad network: with no file every request fills after one second.
struct AdsSettings {
    double fill = 1.0;
    double loadSeconds = 1.0;
    bool failDisplay = false;
};

struct NotificationSettings {
    bool debugSeconds = false;  // call-back delays in hours are taken as seconds
};

struct AppConfig {
    RemoteConfigSettings remoteConfig;
    AdsSettings ads;
    NotificationSettings notifications;

    // The configuration of this run: the defaults until the app installs the parsed file.
    static const AppConfig& Current();
    static void Install(AppConfig config);
};

// The parsed configuration, or one line saying what is wrong.
using AppConfigResult = std::variant<AppConfig, std::string>;

AppConfigResult ParseAppConfig(std::string_view jsonText);
AppConfigResult LoadAppConfig(const std::filesystem::path& file);

}  // namespace pn
