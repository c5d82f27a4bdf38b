// Installed analytics services, enum texts and the attribution key lookup.
#include "platform/analytics/AnalyticsSdks.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace pn {
namespace {

// Holds the installed implementation of one service. The mutex guards the pointer, not the calls
// made through it.
template <class Sdk>
struct SdkSlot {
    std::mutex mutex;
    std::shared_ptr<Sdk> sdk;

    // Returns a copy, so the caller's implementation stays alive even if another is installed
    // meanwhile.
    std::shared_ptr<Sdk> Get() {
        std::lock_guard lock(mutex);
        return sdk;
    }
    // The previous implementation is released while the lock is held, so its destructor must not
    // ask for the same slot: the mutex is not recursive.
    void Set(std::shared_ptr<Sdk> s) {
        std::lock_guard lock(mutex);
        sdk = std::move(s);
    }
};

// One slot per interface type, built on first use, so installing does not depend on the order in
// which static objects are initialised.
template <class Sdk>
SdkSlot<Sdk>& SlotOf() {
    static SdkSlot<Sdk> slot;
    return slot;
}

}  // namespace

std::shared_ptr<IAnalytics> IAnalytics::Installed() {
    return SlotOf<IAnalytics>().Get();
}
void IAnalytics::Install(std::shared_ptr<IAnalytics> sdk) {
    SlotOf<IAnalytics>().Set(std::move(sdk));
}
std::shared_ptr<IProgressionAnalytics> IProgressionAnalytics::Installed() {
    return SlotOf<IProgressionAnalytics>().Get();
}
void IProgressionAnalytics::Install(std::shared_ptr<IProgressionAnalytics> sdk) {
    SlotOf<IProgressionAnalytics>().Set(std::move(sdk));
}
std::shared_ptr<IAttribution> IAttribution::Installed() {
    return SlotOf<IAttribution>().Get();
}
void IAttribution::Install(std::shared_ptr<IAttribution> sdk) {
    SlotOf<IAttribution>().Set(std::move(sdk));
}

// These texts are written into the recorded events, so changing one changes the data. "Undefined"
// answers a value outside the enumerators, such as one made by a cast.
std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Undefined";
}

std::string_view ToString(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Show:
            return "Show";
        case AdAction::FailedShow:
            return "FailedShow";
        case AdAction::RewardReceived:
            return "RewardReceived";
        case AdAction::Request:
            return "Request";
        case AdAction::Loaded:
            return "Loaded";
    }
    return "Undefined";
}

std::string_view ToString(AdType type) {
    switch (type) {
        case AdType::Video:
            return "Video";
        case AdType::RewardedVideo:
            return "RewardedVideo";
        case AdType::Playable:
            return "Playable";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::OfferWall:
            return "OfferWall";
        case AdType::Banner:
            return "Banner";
    }
    return "Undefined";
}

std::string AttributionApiKey() {
    const char* key = std::getenv("PN_TENJIN_API_KEY");
    // An unset variable gives a null pointer, which must not reach the string constructor; unset
    // and empty both come back as an empty string.
    return key ? std::string(key) : std::string();
}

// Plain character ranges keep the test independent of the locale. A key of 31 characters fails on
// length, and one lower-case letter is enough to fail a key of 32.
bool IsWellFormedAttributionKey(std::string_view key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

}  // namespace pn
