// The ad manager's SDK calls, subscriptions, adapters and rewarded back-off.
#include "ads/MaxManager.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "services/TenjinManager.h"

namespace pn {
namespace {

// Drives ads through the mediation SDK. Initialize subscribes to the SDK's ready event and starts
// the SDK, and OnSdkInitialized then sets up interstitials, rewarded ads and the banner. The
// manager's rewarded handlers update one readiness flag and one failure counter shared by all
// rewarded units, then pass the event to the IAdManager base. Listeners from the rest of the game
// are attached to the same SDK events through small adapters that convert the arguments. Callbacks
// that need the manager hold a Ref and do nothing once it no longer yields one.
constexpr uint32_t kBannerBackground = 0x000000FF;

}  // namespace

float MaxManager::RetryDelay(int attempt) {
    // The cap stops the wait from growing past 64 seconds: attempt 1 gives 2, attempt 3 gives 8,
    // and attempts 6 and 60 both give 64.
    return static_cast<float>(std::pow(2.0, static_cast<double>(std::min(6, attempt))));
}

bool MaxManager::EnsureSdk() {
    // An SDK set beforehand is kept. While none is found, each call asks again, so one installed
    // later is still picked up.
    if (!sdk) sdk = IAdMediationSdk::Installed();
    return sdk != nullptr;
}

void MaxManager::Initialize() {
    if (!EnsureSdk()) {
        Log::Warning("No ad-mediation SDK is installed; no ads are loaded");
        return;
    }
    Ref<MaxManager> self(this);
    // Subscribed before InitializeSdk, so the event is not missed even if the SDK reports it
    // during that call.
    sdk->Events().OnSdkInitialized.AddListener([self](const SdkConfiguration&) {
        if (MaxManager* m = self.Get()) m->OnSdkInitialized();
    });
    sdk->SetSdkKey(sdkKey);
    sdk->InitializeSdk();
}

void MaxManager::OnSdkInitialized() {
    // Attribution is optional: without a TenjinManager the ads are still set up.
    if (TenjinManager* tenjin = TenjinManager::Instance()) tenjin->TenjinConnect();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// --- interstitial ---

void MaxManager::_InitializeInterstitialAds() {
    // Needs sdk to be set already, which holds when the SDK's own ready event leads here. A second
    // run would subscribe the handlers again and each event would be handled twice.
    AdMediationEvents& events = sdk->Events();
    Ref<MaxManager> self(this);
    events.OnInterstitialLoaded.AddListener([self](const std::string& id) {
        if (MaxManager* m = self.Get()) m->OnInterstitialLoadedEvent(id, {});
    });
    events.OnInterstitialLoadFailed.AddListener([self](const std::string& id, int code) {
        if (MaxManager* m = self.Get()) m->OnInterstitialFailedEvent(id, code);
    });
    events.OnInterstitialDisplayFailed.AddListener([self](const std::string& id, int code) {
        if (MaxManager* m = self.Get()) m->OnInterstitialFailedToDisplayEvent(id, code);
    });
    events.OnInterstitialHidden.AddListener([self](const std::string& id) {
        if (MaxManager* m = self.Get()) m->OnInterstitialDismissedEvent(id, {});
    });
}

void MaxManager::_LoadInterstitial() {
    if (sdk) sdk->LoadInterstitial(InterstitialAdUnitId());
}

bool MaxManager::IsInterstitialReady() {
    return sdk && sdk->IsInterstitialReady(InterstitialAdUnitId());
}

void MaxManager::_ShowInterstitial() {
    if (sdk) sdk->ShowInterstitial(InterstitialAdUnitId());
}

void MaxManager::AddOnInterstitialLoadedEventListener(AdEventListener listener) {
    // EnsureSdk rather than a plain null check lets a listener be attached before Initialize has
    // run. With no SDK installed the listener is dropped silently.
    if (!EnsureSdk()) return;
    sdk->Events().OnInterstitialLoaded.AddListener([listener](const std::string& id) { listener(id, {}); });
}

void MaxManager::AddOnInterstitialFailedEventListener(AdEventListener listener) {
    if (!EnsureSdk()) return;
    // Here the second listener argument is the SDK's error code; the rewarded failure listeners
    // get their unit's index instead.
    sdk->Events().OnInterstitialLoadFailed.AddListener(
        [listener](const std::string& id, int code) { listener(id, code); });
}

void MaxManager::AddOnInterstitialFailedToDisplayEventListener(AdEventListener listener) {
    if (!EnsureSdk()) return;
    sdk->Events().OnInterstitialDisplayFailed.AddListener(
        [listener](const std::string& id, int code) { listener(id, code); });
}

void MaxManager::AddOnInterstitialDismissedEventListener(AdEventListener listener) {
    if (!EnsureSdk()) return;
    sdk->Events().OnInterstitialHidden.AddListener([listener](const std::string& id) { listener(id, {}); });
}

// --- rewarded ---

std::string MaxManager::RewardedIdAt(int index) const {
    const std::vector<std::string>& ids = RewardedAdUnitIds();
    // With two units, index 2 or -1 gives an empty id, which the load, ready and show methods take
    // as no such unit and so skip the SDK call.
    if (index < 0 || static_cast<size_t>(index) >= ids.size()) return {};
    return ids[static_cast<size_t>(index)];
}

int MaxManager::RewardedIndexOf(const std::string& adUnitId) const {
    const std::vector<std::string>& ids = RewardedAdUnitIds();
    auto it = std::find(ids.begin(), ids.end(), adUnitId);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

void MaxManager::_InitializeRewardedAds() {
    // The same conditions as for interstitials hold: sdk must be set, and this should run once per
    // manager.
    AdMediationEvents& events = sdk->Events();
    Ref<MaxManager> self(this);
    events.OnRewardedLoaded.AddListener([self](const std::string& id) {
        if (MaxManager* m = self.Get()) m->OnRewardedAdLoadedEvent(id, {});
    });
    events.OnRewardedLoadFailed.AddListener([self](const std::string& id, int code) {
        if (MaxManager* m = self.Get()) m->OnRewardedAdFailedEvent(id, code);
    });
    events.OnRewardedDisplayFailed.AddListener([self](const std::string& id, int code) {
        if (MaxManager* m = self.Get()) m->OnRewardedAdFailedToDisplayEvent(id, code);
    });
    events.OnRewardedDisplayed.AddListener([self](const std::string& id) {
        if (MaxManager* m = self.Get()) m->OnRewardedAdDisplayedEvent(id, {});
    });
    events.OnRewardedClicked.AddListener([self](const std::string& id) {
        if (MaxManager* m = self.Get()) m->OnRewardedAdClickedEvent(id, {});
    });
    events.OnRewardedHidden.AddListener([self](const std::string& id) {
        if (MaxManager* m = self.Get()) m->OnRewardedAdDismissedEvent(id, {});
    });
    events.OnRewardedReceivedReward.AddListener([self](const std::string& id, const AdReward& reward) {
        if (MaxManager* m = self.Get()) m->OnRewardedAdReceivedRewardEvent(id, reward);
    });
}

void MaxManager::_LoadRewardedAd(int index) {
    const std::string id = RewardedIdAt(index);
    if (sdk && !id.empty()) sdk->LoadRewardedAd(id);
}

void MaxManager::_LoadRewardedAd(const std::string& adUnitId) {
    if (sdk && !adUnitId.empty()) sdk->LoadRewardedAd(adUnitId);
}

bool MaxManager::IsRewardedAdReady(int index) {
    const std::string id = RewardedIdAt(index);
    // The SDK answers for this one unit, while the flag covers all of them, and both must agree.
    // If unit 1 loads, the flag is set, but unit 0 still needs the SDK's yes; once unit 0 is
    // shown, unit 1 also reads as not ready until another load succeeds.
    return sdk && !id.empty() && sdk->IsRewardedAdReady(id) && _isRewardedAdReady;
}

void MaxManager::ShowRewardedAd(int index) {
    // Cleared before the SDK call, so a second request made while the ad is opening already finds
    // nothing ready.
    _isRewardedAdReady = false;
    const std::string id = RewardedIdAt(index);
    if (sdk && !id.empty()) sdk->ShowRewardedAd(id);
}

void MaxManager::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = true;
    // A successful load of any rewarded unit ends the run of failures, so the next failure waits 2
    // seconds again.
    retryAttempt = 0;
    IAdManager::OnRewardedAdLoadedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdFailedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    // Counted before the delay is worked out, so the first failure waits 2 seconds and not 1.
    // Failures of different units add up in the same counter.
    retryAttempt = retryAttempt + 1;
    // The method is named by text, so the compiler will not notice if the string and the method
    // drift apart.
    Invoke("LoadRewardedAd", RetryDelay(retryAttempt));
    IAdManager::OnRewardedAdFailedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    // A display failure asks for a new ad at once and leaves retryAttempt alone; only failed loads
    // are slowed down.
    LoadRewardedAd();
    IAdManager::OnRewardedAdFailedToDisplayEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    IAdManager::OnRewardedAdDisplayedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdClickedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    IAdManager::OnRewardedAdClickedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    // Must come before the reload: if a load finished inside that call it would set the flag, and
    // clearing it afterwards would hide the new ad.
    _isRewardedAdReady = false;
    LoadRewardedAd();
    IAdManager::OnRewardedAdDismissedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdEventArgument& args) {
    // No reload here, because the dismissal handler asks for the next ad.
    _isRewardedAdReady = false;
    IAdManager::OnRewardedAdReceivedRewardEvent(adUnitId, args);
}

std::function<void(const std::string&)> MaxManager::RewardedAdapter(AdEventListener listener, int index) {
    Ref<MaxManager> self(this);
    // The unit's position is looked up when the event arrives, not when the listener is added.
    // With units "a" and "b" and index 1, an event for "b" calls listener("b", 1) and one for "a"
    // is ignored. If an id is listed twice, only the first position receives its events.
    return [self, listener = std::move(listener), index](const std::string& id) {
        MaxManager* m = self.Get();
        if (m && m->RewardedIndexOf(id) == index) listener(id, index);
    };
}

void MaxManager::AddOnRewardedAdLoadedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk()) sdk->Events().OnRewardedLoaded.AddListener(RewardedAdapter(std::move(listener), index));
}

void MaxManager::AddOnRewardedAdFailedEventListener(AdEventListener listener, int index) {
    if (!EnsureSdk()) return;
    auto adapter = RewardedAdapter(std::move(listener), index);
    // The SDK's error code is dropped to fit the adapter, which passes the unit's index as the
    // argument.
    sdk->Events().OnRewardedLoadFailed.AddListener([adapter](const std::string& id, int) { adapter(id); });
}

void MaxManager::AddOnRewardedAdFailedToDisplayEventListener(AdEventListener listener, int index) {
    if (!EnsureSdk()) return;
    auto adapter = RewardedAdapter(std::move(listener), index);
    sdk->Events().OnRewardedDisplayFailed.AddListener([adapter](const std::string& id, int) { adapter(id); });
}

void MaxManager::AddOnRewardedAdDisplayedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk())
        sdk->Events().OnRewardedDisplayed.AddListener(RewardedAdapter(std::move(listener), index));
}

void MaxManager::AddOnRewardedAdClickedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk()) sdk->Events().OnRewardedClicked.AddListener(RewardedAdapter(std::move(listener), index));
}

void MaxManager::AddOnRewardedAdDismissedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk()) sdk->Events().OnRewardedHidden.AddListener(RewardedAdapter(std::move(listener), index));
}

void MaxManager::AddOnRewardedAdReceivedRewardEventListener(AdEventListener listener, int index) {
    if (!EnsureSdk()) return;
    Ref<MaxManager> self(this);
    // Repeats the adapter's filter instead of using it, because the listener needs the reward as
    // its argument and the adapter would pass the index. RewardIntegrator listens here for unit 0.
    sdk->Events().OnRewardedReceivedReward.AddListener(
        [self, listener = std::move(listener), index](const std::string& id, const AdReward& reward) {
            MaxManager* m = self.Get();
            if (m && m->RewardedIndexOf(id) == index) listener(id, reward);
        });
}

// --- banner ---

void MaxManager::ShowBannerAd() {
    if (HasBanner() && sdk) sdk->ShowBanner(BannerAdUnitId());
}

void MaxManager::_InitializeBannerAds() {
    if (!HasBanner() || !sdk) return;
    // The banner is created before its colour is set, since the colour call refers to it by id.
    // Showing it is left to ShowBannerAd.
    sdk->CreateBanner(BannerAdUnitId(), BannerPosition::BottomCenter);
    sdk->SetBannerBackgroundColor(BannerAdUnitId(), kBannerBackground);
}

void MaxManager::AddOnBannerAdLoadedEventListener(AdEventListener listener) {
    if (EnsureSdk())
        sdk->Events().OnBannerLoaded.AddListener([listener](const std::string& id) { listener(id, {}); });
}

void MaxManager::AddOnBannerAdFailedToLoadEventListener(AdEventListener) {}
void MaxManager::AddOnBannerAdOpenedEventListener(AdEventListener) {}
void MaxManager::AddOnBannerAdClosedEventListener(AdEventListener) {}

}  // namespace pn
