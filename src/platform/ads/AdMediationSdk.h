// The ad-mediation SDK as the game sees it: an SDK key and initialisation; interstitial,
// rewarded and banner formats addressed by ad unit id; and their events, each carrying
// the ad unit id. Every event is delivered on the main thread, and only the SDK fires
// them. The app installs one implementation at start-up (the local ad network on the
// desktop).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reactive/Signal.h"

namespace pn {

// What a watched rewarded video pays.
struct AdReward {
    std::string Label;
    int Amount = 0;
};

// Handed to the SDK-initialised subscribers; nothing in it is used yet.
struct SdkConfiguration {
    bool isTestMode = false;
};

enum class BannerPosition { TopCenter, BottomCenter };

// Error codes of failed loads and displays.
namespace ad_error {
inline constexpr int NoFill = 204;
inline constexpr int AlreadyShowing = -23;
inline constexpr int NotReady = -24;
inline constexpr int DisplayFailed = -4205;
}  // namespace ad_error

// The SDK's events, one slot each: the SDK fires AdMediationSignals, everyone else subscribes
// to AdMediationEvents, their subscribe-only faces.
template <template <class...> class Slot>
struct AdMediationEventSet {
    Slot<const SdkConfiguration&> OnSdkInitialized;

    Slot<const std::string&> OnInterstitialLoaded;
    Slot<const std::string&, int> OnInterstitialLoadFailed;
    Slot<const std::string&, int> OnInterstitialDisplayFailed;
    Slot<const std::string&> OnInterstitialHidden;

    Slot<const std::string&> OnRewardedLoaded;
    Slot<const std::string&, int> OnRewardedLoadFailed;
    Slot<const std::string&, int> OnRewardedDisplayFailed;
    Slot<const std::string&> OnRewardedDisplayed;
    Slot<const std::string&> OnRewardedClicked;
    Slot<const std::string&> OnRewardedHidden;
    Slot<const std::string&, const AdReward&> OnRewardedReceivedReward;

    Slot<const std::string&> OnBannerLoaded;
};
using AdMediationSignals = AdMediationEventSet<Signal>;
using AdMediationEvents = AdMediationEventSet<Sink>;

class IAdMediationSdk {
public:
    IAdMediationSdk();
    IAdMediationSdk(const IAdMediationSdk&) = delete;
    IAdMediationSdk& operator=(const IAdMediationSdk&) = delete;
    virtual ~IAdMediationSdk() = default;

    // The key is checked and kept; it is never logged or written anywhere.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, uint32_t rgba) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;

    const AdMediationEvents& Events() const { return _events; }

    // What is on screen now, for the script runner: "none", "interstitial" or "rewarded".
    virtual std::string_view ShowingFormat() const = 0;
    virtual bool IsBannerShown() const = 0;

    static std::shared_ptr<IAdMediationSdk> Installed();  // null until installed
    static void Install(std::shared_ptr<IAdMediationSdk> sdk);

protected:
    // Only the SDK itself fires its events.
    AdMediationSignals& Signals() { return _signals; }

private:
    AdMediationSignals _signals;
    AdMediationEvents _events;
};

// 86 characters, each a letter, a digit or "-".
bool IsWellFormedSdkKey(std::string_view key);

}  // namespace pn
