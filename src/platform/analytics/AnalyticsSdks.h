// The three outside analytics services as the game sees them: named events with text
// parameters, progression and ad events, and attribution (connect with the build's API key).
// The app installs one implementation of each at start-up; all of them are main-thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pn {

struct EventParameter {
    std::string name;
    std::string value;
};

class IAnalytics {
public:
    static constexpr std::string_view EventLevelEnd = "level_end";

    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;

    static std::shared_ptr<IAnalytics> Installed();  // null until installed
    static void Install(std::shared_ptr<IAnalytics> sdk);
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

std::string_view ToString(ProgressionStatus status);
std::string_view ToString(AdAction action);
std::string_view ToString(AdType type);

class IProgressionAnalytics {
public:
    virtual ~IProgressionAnalytics() = default;
    virtual void AddProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                     std::string_view progression02) = 0;
    virtual void AddAdEvent(AdAction action, AdType type, std::string_view adSdkName,
                            std::string_view placement, long duration) = 0;

    static std::shared_ptr<IProgressionAnalytics> Installed();
    static void Install(std::shared_ptr<IProgressionAnalytics> sdk);
};

class IAttributionInstance {
public:
    virtual ~IAttributionInstance() = default;
    virtual void Connect() = 0;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual std::shared_ptr<IAttributionInstance> GetInstance(const std::string& apiKey) = 0;

    static std::shared_ptr<IAttribution> Installed();
    static void Install(std::shared_ptr<IAttribution> sdk);
};

// The attribution API key of this build: the environment variable PN_TENJIN_API_KEY, set
// by the build's settings or the launcher. Never logged or written anywhere.
std::string AttributionApiKey();
// 32 upper-case letters and digits.
bool IsWellFormedAttributionKey(std::string_view key);

}  // namespace pn
