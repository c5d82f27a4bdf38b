// The ad manager over the ad-mediation SDK: every SDK call of the contract, the manager's
// own handlers subscribed to the SDK's events, listener adapters for the rest of the game
// (rewarded ones filtered by the unit's position in the rewarded list), one readiness flag
// shared by all rewarded units, and an exponential back-off after failed rewarded loads.
// Connects attribution once the SDK reports it is initialised.
#pragma once

#include <memory>
#include <string>

#include "ads/IAdManager.h"

namespace pn {

class MaxManager final : public IAdManager {
public:
    // Scene values: the ad unit ids and the SDK key come from the build's settings.
    AdUnits androidAdUnits;
    AdUnits iOSAdUnits;
    std::string sdkKey;
    // The SDK this manager drives; the installed one when left empty.
    std::shared_ptr<IAdMediationSdk> sdk;

    const AdUnits& AndroidAdUnits() const override { return androidAdUnits; }
    const AdUnits& IOSAdUnits() const override { return iOSAdUnits; }

    bool IsInterstitialReady() override;
    void AddOnInterstitialLoadedEventListener(AdEventListener listener) override;
    void AddOnInterstitialFailedEventListener(AdEventListener listener) override;
    void AddOnInterstitialFailedToDisplayEventListener(AdEventListener listener) override;
    void AddOnInterstitialDismissedEventListener(AdEventListener listener) override;

    // False for an index outside the rewarded list.
    bool IsRewardedAdReady(int index = 0) override;
    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdEventArgument& args) override;
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const AdEventArgument& args) override;
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdEventArgument& args) override;
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdEventArgument& args) override;
    void OnRewardedAdClickedEvent(const std::string& adUnitId, const AdEventArgument& args) override;
    void OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdEventArgument& args) override;
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdEventArgument& args) override;
    void AddOnRewardedAdLoadedEventListener(AdEventListener listener, int index = 0) override;
    void AddOnRewardedAdFailedEventListener(AdEventListener listener, int index = 0) override;
    void AddOnRewardedAdFailedToDisplayEventListener(AdEventListener listener, int index = 0) override;
    void AddOnRewardedAdDisplayedEventListener(AdEventListener listener, int index = 0) override;
    void AddOnRewardedAdClickedEventListener(AdEventListener listener, int index = 0) override;
    void AddOnRewardedAdDismissedEventListener(AdEventListener listener, int index = 0) override;
    void AddOnRewardedAdReceivedRewardEventListener(AdEventListener listener, int index = 0) override;

    void AddOnBannerAdLoadedEventListener(AdEventListener listener) override;
    // The SDK reports none of these three; the listener is dropped.
    void AddOnBannerAdFailedToLoadEventListener(AdEventListener listener) override;
    void AddOnBannerAdOpenedEventListener(AdEventListener listener) override;
    void AddOnBannerAdClosedEventListener(AdEventListener listener) override;

    // Seconds until every rewarded unit is loaded again after the Nth failure in a row:
    // 2^min(6, n), computed in double and narrowed to float.
    static float RetryDelay(int retryAttempt);
    int RetryAttempt() const { return retryAttempt; }

protected:
    void Initialize() override;
    void _ShowInterstitial() override;
    void _InitializeInterstitialAds() override;
    void _LoadInterstitial() override;
    void _InitializeRewardedAds() override;
    void _LoadRewardedAd(int index) override;
    void _LoadRewardedAd(const std::string& adUnitId) override;
    void ShowRewardedAd(int index) override;
    void ShowBannerAd() override;
    void _InitializeBannerAds() override;

private:
    void OnSdkInitialized();
    // The id at INDEX of the rewarded list; empty when INDEX is outside it.
    std::string RewardedIdAt(int index) const;
    // The position of ADUNITID in the rewarded list (first equal entry), or -1.
    int RewardedIndexOf(const std::string& adUnitId) const;
    // An adapter that calls LISTENER for events of the rewarded unit at INDEX only.
    std::function<void(const std::string&)> RewardedAdapter(AdEventListener listener, int index);
    // Takes the installed SDK when none was given; false when there is none.
    bool EnsureSdk();

    bool _isRewardedAdReady = false;
    int retryAttempt = 0;
};

}  // namespace pn
