// The shared part of every ad manager: fallbacks, the showing flag, reloads, start-up.
#include "ads/IAdManager.h"

#include "platform/engine/Bind.h"
#include "platform/log/Log.h"

namespace pn {

// Used for both formats: a failed interstitial load and a failed rewarded load each wait these 3
// seconds before the base class asks again.
constexpr double kReloadSeconds = 3.0;

// Invoke finds a method by its registered string, so these names must stay equal to the ones
// passed to Invoke here and in MaxManager.
IAdManager::IAdManager() {
    RegisterMethod("LoadInterstitial", &IAdManager::LoadInterstitial);
    RegisterMethod("LoadRewardedAd", &IAdManager::LoadRewardedAd);
}

// An unset id becomes an empty string, so callers check HasInterstitial first when they need a
// real unit.
std::string IAdManager::InterstitialAdUnitId() const {
    return AndroidAdUnits().Interstitial().value_or("");
}

std::string IAdManager::BannerAdUnitId() const {
    return AndroidAdUnits().Banner().value_or("");
}

void IAdManager::Start() {
    Initialize();
    GetGameObject().DontDestroyOnLoad();
    Log::Info("Start IAdManager");
}

// The subclass subscribes its handlers before the first load is requested, so the result of that
// load reaches them.
void IAdManager::InitializeInterstitialAds() {
    if (!HasInterstitial()) return;
    _InitializeInterstitialAds();
    LoadInterstitial();
}

// The check is repeated here because delayed and event-driven reloads enter directly, without
// passing through InitializeInterstitialAds.
void IAdManager::LoadInterstitial() {
    if (HasInterstitial()) _LoadInterstitial();
}

void IAdManager::ShowInterstitial(const AdFallback& actionIfAdNotInited,
                                  const AdFallback& /*actionForDebug*/) {
    if (!HasInterstitial() || !IsInterstitialReady()) {
        if (actionIfAdNotInited) actionIfAdNotInited();
        return;
    }
    // Raised before the SDK call: a display failure reported during that call clears the flag, and
    // raising it afterwards would leave it stuck at true.
    _IsShowingVideoAd = true;
    _ShowInterstitial();
}

void IAdManager::InitializeRewardedAds() {
    if (RewardedAdUnitIds().empty()) return;
    _InitializeRewardedAds();
    LoadRewardedAd();
}

// Empty entries are skipped but keep their position: with ids "a", "", "c", units 0 and 2 are
// loaded and "c" is still index 2.
void IAdManager::LoadRewardedAd() {
    const int count = static_cast<int>(RewardedAdUnitIds().size());
    for (int index = 0; index < count; ++index)
        if (HasRewared(index)) _LoadRewardedAd(index);
}

void IAdManager::ShowReward(const AdFallback& actionIfAdNotInited, const AdFallback& /*actionForDebug*/,
                            int index) {
    // An index outside the list needs no test of its own here; the subclass reports it as not
    // ready, which leads to the fallback.
    if (!IsRewardedAdReady(index)) {
        if (actionIfAdNotInited) actionIfAdNotInited();
        return;
    }
    _IsShowingVideoAd = true;
    ShowRewardedAd(index);
}

// The id is taken by value because the coroutine outlives the event that started it; a reference
// could dangle after the first wait.
Routine IAdManager::LoadRewardedAdEnum(std::string adUnitId, float delay) {
    if (delay > 0)
        co_await WaitForSeconds(delay);
    else
        co_await NextFrame();
    _LoadRewardedAd(adUnitId);
}

void IAdManager::InitializeBannerAds() {
    if (!HasBanner()) return;
    _InitializeBannerAds();
    Log::Info("InitializeBannerAds");
}

void IAdManager::ShowBanner() {
    Log::Info("ShowBanner");
    if (!HasBanner()) return;
    ShowBannerAd();
    // Added after the immediate show, so a banner that finishes loading later is shown then.
    AddOnBannerAdLoadedEventListener(Bind(this, &IAdManager::ShowBannerAd));
}

void IAdManager::OnInterstitialLoadedEvent(const std::string&, const AdEventArgument&) {}

void IAdManager::OnInterstitialFailedEvent(const std::string&, const AdEventArgument&) {
    Invoke("LoadInterstitial", kReloadSeconds);
}

// Nothing is on screen after a failed display, so the flag drops and the next interstitial is
// requested without the 3-second wait.
void IAdManager::OnInterstitialFailedToDisplayEvent(const std::string&, const AdEventArgument&) {
    _IsShowingVideoAd = false;
    LoadInterstitial();
}

void IAdManager::OnInterstitialDismissedEvent(const std::string&, const AdEventArgument&) {
    _IsShowingVideoAd = false;
    LoadInterstitial();
}

void IAdManager::OnRewardedAdLoadedEvent(const std::string&, const AdEventArgument&) {}

// Only the unit that failed is requested again; the other rewarded units are left alone by this
// handler.
void IAdManager::OnRewardedAdFailedEvent(const std::string& adUnitId, const AdEventArgument&) {
    StartCoroutine(LoadRewardedAdEnum(adUnitId, static_cast<float>(kReloadSeconds)));
}

void IAdManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdEventArgument&) {
    _IsShowingVideoAd = false;
    StartCoroutine(LoadRewardedAdEnum(adUnitId, 0));
}

void IAdManager::OnRewardedAdDisplayedEvent(const std::string&, const AdEventArgument&) {}
void IAdManager::OnRewardedAdClickedEvent(const std::string&, const AdEventArgument&) {}

// Delay 0 moves the reload to the next frame, out of the SDK's event call.
void IAdManager::OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdEventArgument&) {
    _IsShowingVideoAd = false;
    StartCoroutine(LoadRewardedAdEnum(adUnitId, 0));
}

// The flag drops at the reward or at the dismissal, whichever comes first. No reload starts here;
// the dismissal does that.
void IAdManager::OnRewardedAdReceivedRewardEvent(const std::string&, const AdEventArgument&) {
    _IsShowingVideoAd = false;
}

void IAdManager::OnBannerAdLoadedEvent(const std::string&, const AdEventArgument&) {}
void IAdManager::OnBannerAdFailedToLoadEvent(const std::string&, const AdEventArgument&) {}
void IAdManager::OnBannerAdOpenedEvent(const std::string&, const AdEventArgument&) {}
void IAdManager::OnBannerAdClosedEvent(const std::string&, const AdEventArgument&) {}

}  // namespace pn
