// The advertising contract every part of the game talks to: which ad units are configured,
// showing an interstitial or a rewarded video (or running the caller's fallback at once
// when none is ready), the banner, the flag that a video ad is on screen, and the reload
// rules after failures and dismissals. The calls into the ad-mediation SDK are the
// subclass's (MaxManager). One instance; it survives scene loads. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "ads/AdUnits.h"
#include "foundation/SingletonComponent.h"
#include "platform/ads/AdMediationSdk.h"

namespace pn {

// The second argument of an ad event: absent, an int (an error code or a rewarded index),
// or the reward of a watched video.
using AdEventArgument = std::variant<std::monostate, int, AdReward>;
// Called with the event's ad unit id and its argument.
using AdEventListener = std::function<void(const std::string& adUnitId, const AdEventArgument& argument)>;
using AdFallback = std::function<void()>;

class IAdManager : public SingletonComponent<IAdManager> {
public:
    IAdManager();

    virtual const AdUnits& AndroidAdUnits() const = 0;
    // Declared for the other mobile platform; nothing reads it.
    virtual const AdUnits& IOSAdUnits() const = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void OnInterstitialLoadedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnInterstitialFailedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnInterstitialFailedToDisplayEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnInterstitialDismissedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void AddOnInterstitialLoadedEventListener(AdEventListener listener) = 0;
    virtual void AddOnInterstitialFailedEventListener(AdEventListener listener) = 0;
    virtual void AddOnInterstitialFailedToDisplayEventListener(AdEventListener listener) = 0;
    virtual void AddOnInterstitialDismissedEventListener(AdEventListener listener) = 0;

    virtual bool IsRewardedAdReady(int index = 0) = 0;
    virtual void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void AddOnRewardedAdLoadedEventListener(AdEventListener listener, int index = 0) = 0;
    virtual void AddOnRewardedAdFailedEventListener(AdEventListener listener, int index = 0) = 0;
    virtual void AddOnRewardedAdFailedToDisplayEventListener(AdEventListener listener, int index = 0) = 0;
    virtual void AddOnRewardedAdDisplayedEventListener(AdEventListener listener, int index = 0) = 0;
    virtual void AddOnRewardedAdClickedEventListener(AdEventListener listener, int index = 0) = 0;
    virtual void AddOnRewardedAdDismissedEventListener(AdEventListener listener, int index = 0) = 0;
    virtual void AddOnRewardedAdReceivedRewardEventListener(AdEventListener listener, int index = 0) = 0;

    virtual void OnBannerAdLoadedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnBannerAdFailedToLoadEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnBannerAdOpenedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void OnBannerAdClosedEvent(const std::string& adUnitId, const AdEventArgument& args);
    virtual void AddOnBannerAdLoadedEventListener(AdEventListener listener) = 0;
    virtual void AddOnBannerAdFailedToLoadEventListener(AdEventListener listener) = 0;
    virtual void AddOnBannerAdOpenedEventListener(AdEventListener listener) = 0;
    virtual void AddOnBannerAdClosedEventListener(AdEventListener listener) = 0;

    std::string InterstitialAdUnitId() const;
    const std::vector<std::string>& RewardedAdUnitIds() const { return AndroidAdUnits().Rewards(); }
    std::string BannerAdUnitId() const;
    bool HasInterstitial() const { return AndroidAdUnits().HasInterstitial(); }
    bool HasRewared(int index) const { return AndroidAdUnits().HasRewared(index); }
    bool HasBanner() const { return AndroidAdUnits().HasBanner(); }
    bool IsShowingVideoAd() const { return _IsShowingVideoAd; }

    // Shows an interstitial, or runs ACTION_IF_AD_NOT_INITED at once when none is
    // configured or ready. ACTION_FOR_DEBUG is accepted and never run.
    void ShowInterstitial(const AdFallback& actionIfAdNotInited, const AdFallback& actionForDebug);
    // The same for the rewarded video at INDEX.
    void ShowReward(const AdFallback& actionIfAdNotInited, const AdFallback& actionForDebug, int index = 0);
    // Shows the banner now and again at every later banner load: each call adds one more
    // banner-loaded listener, so after n calls a load shows the banner n times.
    void ShowBanner();

protected:
    void Start() override;

    virtual void Initialize() = 0;
    virtual void _ShowInterstitial() = 0;
    virtual void _InitializeInterstitialAds() = 0;
    virtual void _LoadInterstitial() = 0;
    virtual void _InitializeRewardedAds() = 0;
    virtual void _LoadRewardedAd(int index) = 0;
    virtual void _LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(int index) = 0;
    virtual void ShowBannerAd() = 0;
    virtual void _InitializeBannerAds() = 0;

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeBannerAds();

    bool _IsShowingVideoAd = false;

private:
    // Waits DELAY seconds (0: the next frame), then loads the rewarded unit ADUNITID.
    Routine LoadRewardedAdEnum(std::string adUnitId, float delay);
};

}  // namespace pn
