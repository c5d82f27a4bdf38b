// The ad-mediation SDK as the game sees it: an SDK key and initialisation; interstitial,
// rewarded and banner formats addressed by ad unit id; and their events, each carrying
// the ad unit id. Every event is delivered on the main thread; subscriptions are never
// removed. The app installs one implementation at start-up (the local ad network on the
// desktop).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/reactive/CallbackList.h"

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

struct AdMediationEvents {
    CallbackList<const SdkConfiguration&> OnSdkInitialized;

    CallbackList<const std::string&> OnInterstitialLoaded;
    CallbackList<const std::string&, int> OnInterstitialLoadFailed;
    CallbackList<const std::string&, int> OnInterstitialDisplayFailed;
    CallbackList<const std::string&> OnInterstitialHidden;

    CallbackList<const std::string&> OnRewardedLoaded;
    CallbackList<const std::string&, int> OnRewardedLoadFailed;
    CallbackList<const std::string&, int> OnRewardedDisplayFailed;
    CallbackList<const std::string&> OnRewardedDisplayed;
    CallbackList<const std::string&> OnRewardedClicked;
    CallbackList<const std::string&> OnRewardedHidden;
    CallbackList<const std::string&, const AdReward&> OnRewardedReceivedReward;

    CallbackList<const std::string&> OnBannerLoaded;
};

class IAdMediationSdk {
public:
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

    AdMediationEvents& Events() { return _events; }

    // What is on screen now, for the script runner: "none", "interstitial" or "rewarded".
    virtual std::string_view ShowingFormat() const = 0;
    virtual bool IsBannerShown() const = 0;

    static std::shared_ptr<IAdMediationSdk> Installed();  // null until installed
    static void Install(std::shared_ptr<IAdMediationSdk> sdk);

private:
    AdMediationEvents _events;
};

// 86 characters, each a letter, a digit or "-".
bool IsWellFormedSdkKey(std::string_view key);

}  // namespace pn
