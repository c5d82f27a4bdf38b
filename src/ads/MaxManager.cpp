// The ad manager's SDK calls, subscriptions, adapters and rewarded back-off.
#include "ads/MaxManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Bind.h"
#include "platform/log/Log.h"
#include "services/TenjinManager.h"

namespace pn {
namespace {

constexpr uint32_t kBannerBackground = 0x000000FF;

// For an SDK event without an argument: calls METHOD with an empty one while MANAGER lives.
auto WithoutArgument(MaxManager* manager,
                     void (MaxManager::*method)(const std::string&, const AdEventArgument&)) {
    // The empty braces build the monostate alternative, so the handler can tell "no argument" from
    // an int or a reward. The call goes through a member pointer, so overridden handlers are still
    // reached.
    return Bind(manager, [method](MaxManager& m, const std::string& id) { (m.*method)(id, {}); });
}

}  // namespace

// Doubles with each failure up to a ceiling: attempt 1 gives 2 seconds, attempt 3 gives 8, and
// attempt 6 or later gives 64. These powers of two are exact in float, so the narrowing loses
// nothing.
float MaxManager::RetryDelay(int attempt) {
    return static_cast<float>(std::pow(2.0, static_cast<double>(std::min(6, attempt))));
}

// An SDK set beforehand is kept. While none is found the lookup is repeated on each call, so
// components may add listeners before Initialize has run.
bool MaxManager::EnsureSdk() {
    if (!sdk) sdk = IAdMediationSdk::Installed();
    return sdk != nullptr;
}

void MaxManager::Initialize() {
    // After this return sdk stays null, so both readiness checks answer false and callers of the
    // show methods get their fallback.
    if (!EnsureSdk()) {
        Log::Warning("No ad-mediation SDK is installed; no ads are loaded");
        return;
    }
    // Subscribed before InitializeSdk, because an SDK that reports completion during that call
    // would otherwise not be heard and no ad format would be set up.
    sdk->Events()
        .OnSdkInitialized.Subscribe(Bind(this, &MaxManager::OnSdkInitialized))
        .AddTo(GetGameObject());
    // The key has to be in place before initialisation starts.
    sdk->SetSdkKey(sdkKey);
    sdk->InitializeSdk();
}

// The ad formats are set up only from here, so no load is requested before the SDK reports itself
// ready. Attribution is connected first, and skipped when there is no TenjinManager instance.
void MaxManager::OnSdkInitialized() {
    if (TenjinManager* tenjin = TenjinManager::Instance()) tenjin->TenjinConnect();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

// Interstitial ads

void MaxManager::_InitializeInterstitialAds() {
    // sdk is used without a null check: this runs only from OnSdkInitialized, after Initialize has
    // found an SDK. Calling it again would add a second set of handlers, so each event would be
    // handled twice.
    const AdMediationEvents& events = sdk->Events();
    GameObject& owner = GetGameObject();
    events.OnInterstitialLoaded.Subscribe(WithoutArgument(this, &MaxManager::OnInterstitialLoadedEvent))
        .AddTo(owner);
    // Failure events carry an int code, which converts directly into the int alternative of
    // AdEventArgument; the events without one go through WithoutArgument.
    events.OnInterstitialLoadFailed.Subscribe(Bind(this, &MaxManager::OnInterstitialFailedEvent))
        .AddTo(owner);
    events.OnInterstitialDisplayFailed.Subscribe(Bind(this, &MaxManager::OnInterstitialFailedToDisplayEvent))
        .AddTo(owner);
    events.OnInterstitialHidden.Subscribe(WithoutArgument(this, &MaxManager::OnInterstitialDismissedEvent))
        .AddTo(owner);
}

void MaxManager::_LoadInterstitial() {
    // The caller has already checked that an interstitial id is configured; only the SDK may still
    // be absent here.
    if (sdk) sdk->LoadInterstitial(InterstitialAdUnitId());
}

bool MaxManager::IsInterstitialReady() {
    // False without an SDK, which makes ShowInterstitial run the fallback before the showing flag
    // is raised.
    return sdk && sdk->IsInterstitialReady(InterstitialAdUnitId());
}

void MaxManager::_ShowInterstitial() {
    if (sdk) sdk->ShowInterstitial(InterstitialAdUnitId());
}

// The listener hears the event whatever its ad unit id is, since there is no filter as for
// rewarded units. Without an SDK it is dropped and not kept for later.
void MaxManager::AddOnInterstitialLoadedEventListener(AdEventListener listener) {
    if (!EnsureSdk()) return;
    sdk->Events()
        .OnInterstitialLoaded.Subscribe([listener](const std::string& id) { listener(id, {}); })
        .AddTo(GetGameObject());
}

void MaxManager::AddOnInterstitialFailedEventListener(AdEventListener listener) {
    if (!EnsureSdk()) return;
    // The listener receives the SDK's error code here, unlike rewarded failure listeners, which
    // receive the unit's index.
    sdk->Events()
        .OnInterstitialLoadFailed
        .Subscribe([listener](const std::string& id, int code) { listener(id, code); })
        .AddTo(GetGameObject());
}

void MaxManager::AddOnInterstitialFailedToDisplayEventListener(AdEventListener listener) {
    if (!EnsureSdk()) return;
    sdk->Events()
        .OnInterstitialDisplayFailed
        .Subscribe([listener](const std::string& id, int code) { listener(id, code); })
        .AddTo(GetGameObject());
}

void MaxManager::AddOnInterstitialDismissedEventListener(AdEventListener listener) {
    if (!EnsureSdk()) return;
    sdk->Events()
        .OnInterstitialHidden.Subscribe([listener](const std::string& id) { listener(id, {}); })
        .AddTo(GetGameObject());
}

// Rewarded ads

std::string MaxManager::RewardedIdAt(int index) const {
    const std::vector<std::string>& ids = RewardedAdUnitIds();
    // The sign is tested before the cast to an unsigned type. With two ids, 0 and 1 are valid,
    // while -1 and 2 give an empty string, which the callers treat as no unit.
    if (index < 0 || static_cast<size_t>(index) >= ids.size()) return {};
    return ids[static_cast<size_t>(index)];
}

// With ids "a", "b", "a", the id "a" always maps to 0, so a listener registered for index 2 is not
// called. An unknown id gives -1 and matches no valid index.
int MaxManager::RewardedIndexOf(const std::string& adUnitId) const {
    const std::vector<std::string>& ids = RewardedAdUnitIds();
    auto it = std::find(ids.begin(), ids.end(), adUnitId);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

void MaxManager::_InitializeRewardedAds() {
    // The same precondition holds as for interstitials: an SDK is present and this runs once. The
    // handlers bound below also maintain the readiness flag and the failure count.
    const AdMediationEvents& events = sdk->Events();
    GameObject& owner = GetGameObject();
    events.OnRewardedLoaded.Subscribe(WithoutArgument(this, &MaxManager::OnRewardedAdLoadedEvent))
        .AddTo(owner);
    events.OnRewardedLoadFailed.Subscribe(Bind(this, &MaxManager::OnRewardedAdFailedEvent)).AddTo(owner);
    events.OnRewardedDisplayFailed.Subscribe(Bind(this, &MaxManager::OnRewardedAdFailedToDisplayEvent))
        .AddTo(owner);
    events.OnRewardedDisplayed.Subscribe(WithoutArgument(this, &MaxManager::OnRewardedAdDisplayedEvent))
        .AddTo(owner);
    events.OnRewardedClicked.Subscribe(WithoutArgument(this, &MaxManager::OnRewardedAdClickedEvent))
        .AddTo(owner);
    events.OnRewardedHidden.Subscribe(WithoutArgument(this, &MaxManager::OnRewardedAdDismissedEvent))
        .AddTo(owner);
    events.OnRewardedReceivedReward.Subscribe(Bind(this, &MaxManager::OnRewardedAdReceivedRewardEvent))
        .AddTo(owner);
}

// An unknown index and an empty entry both end as an empty id, so neither reaches the SDK.
void MaxManager::_LoadRewardedAd(int index) {
    const std::string id = RewardedIdAt(index);
    if (sdk && !id.empty()) sdk->LoadRewardedAd(id);
}

// Used by the base class's delayed reload, which knows the unit by the id from the event and not
// by its index.
void MaxManager::_LoadRewardedAd(const std::string& adUnitId) {
    if (sdk && !adUnitId.empty()) sdk->LoadRewardedAd(adUnitId);
}

bool MaxManager::IsRewardedAdReady(int index) {
    const std::string id = RewardedIdAt(index);
    // The SDK's answer for this unit is not enough; the shared flag must be up too. After unit 0
    // is shown, unit 1 also counts as not ready until some rewarded unit reports a load.
    return sdk && !id.empty() && sdk->IsRewardedAdReady(id) && _isRewardedAdReady;
}

void MaxManager::ShowRewardedAd(int index) {
    // Lowered before the SDK call, so a second request made before any event arrives already gets
    // its fallback.
    _isRewardedAdReady = false;
    const std::string id = RewardedIdAt(index);
    if (sdk && !id.empty()) sdk->ShowRewardedAd(id);
}

// A load of any one unit raises the flag for all and ends the failure streak, so the next failure
// waits 2 seconds again.
void MaxManager::OnRewardedAdLoadedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = true;
    retryAttempt = 0;
    IAdManager::OnRewardedAdLoadedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdFailedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    // Counted before the delay is computed, so the first failure waits 2 seconds and the second 4.
    retryAttempt = retryAttempt + 1;
    // This schedules a reload of every configured unit. The base handler called next also
    // schedules the failed unit alone after its own fixed delay, so the two timers run
    // independently.
    Invoke("LoadRewardedAd", RetryDelay(retryAttempt));
    IAdManager::OnRewardedAdFailedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const AdEventArgument& args) {
    // Lowered before the reload, so a loaded event raised during LoadRewardedAd can set it again;
    // the base handler leaves this flag alone.
    _isRewardedAdReady = false;
    LoadRewardedAd();
    IAdManager::OnRewardedAdFailedToDisplayEvent(adUnitId, args);
}

// The video on screen is used up, so the flag stays down until the next load.
void MaxManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    IAdManager::OnRewardedAdDisplayedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdClickedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    IAdManager::OnRewardedAdClickedEvent(adUnitId, args);
}

void MaxManager::OnRewardedAdDismissedEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    // All configured units are requested at once here, and the base handler asks for the dismissed
    // unit again on the next frame. The base handler also clears the showing flag.
    LoadRewardedAd();
    IAdManager::OnRewardedAdDismissedEvent(adUnitId, args);
}

// No reload starts on the reward itself; it follows from the dismissal event.
void MaxManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdEventArgument& args) {
    _isRewardedAdReady = false;
    IAdManager::OnRewardedAdReceivedRewardEvent(adUnitId, args);
}

std::function<void(const std::string&)> MaxManager::RewardedAdapter(AdEventListener listener, int index) {
    return Bind(this, [listener = std::move(listener), index](MaxManager& m, const std::string& id) {
        // The position is looked up when the event arrives, not when the listener is added. The
        // listener gets its own index as the argument, in place of anything the SDK sent.
        if (m.RewardedIndexOf(id) == index) listener(id, index);
    });
}

void MaxManager::AddOnRewardedAdLoadedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk())
        sdk->Events()
            .OnRewardedLoaded.Subscribe(RewardedAdapter(std::move(listener), index))
            .AddTo(GetGameObject());
}

void MaxManager::AddOnRewardedAdFailedEventListener(AdEventListener listener, int index) {
    if (!EnsureSdk()) return;
    // The adapter takes only an id, so the lambda below discards the SDK's error code and the
    // listener sees the index instead.
    auto adapter = RewardedAdapter(std::move(listener), index);
    sdk->Events()
        .OnRewardedLoadFailed.Subscribe([adapter](const std::string& id, int) { adapter(id); })
        .AddTo(GetGameObject());
}

void MaxManager::AddOnRewardedAdFailedToDisplayEventListener(AdEventListener listener, int index) {
    if (!EnsureSdk()) return;
    // RewardIntegrator depends on this event to stop waiting for a video that never appeared.
    auto adapter = RewardedAdapter(std::move(listener), index);
    sdk->Events()
        .OnRewardedDisplayFailed.Subscribe([adapter](const std::string& id, int) { adapter(id); })
        .AddTo(GetGameObject());
}

void MaxManager::AddOnRewardedAdDisplayedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk())
        sdk->Events()
            .OnRewardedDisplayed.Subscribe(RewardedAdapter(std::move(listener), index))
            .AddTo(GetGameObject());
}

void MaxManager::AddOnRewardedAdClickedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk())
        sdk->Events()
            .OnRewardedClicked.Subscribe(RewardedAdapter(std::move(listener), index))
            .AddTo(GetGameObject());
}

void MaxManager::AddOnRewardedAdDismissedEventListener(AdEventListener listener, int index) {
    if (EnsureSdk())
        sdk->Events()
            .OnRewardedHidden.Subscribe(RewardedAdapter(std::move(listener), index))
            .AddTo(GetGameObject());
}

void MaxManager::AddOnRewardedAdReceivedRewardEventListener(AdEventListener listener, int index) {
    if (!EnsureSdk()) return;
    // RewardedAdapter is not used here because it would pass the index; this listener needs the
    // AdReward itself. The filter by position is the same.
    const auto forIndex = [listener = std::move(listener), index](MaxManager& m, const std::string& id,
                                                                  const AdReward& reward) {
        if (m.RewardedIndexOf(id) == index) listener(id, reward);
    };
    sdk->Events().OnRewardedReceivedReward.Subscribe(Bind(this, forIndex)).AddTo(GetGameObject());
}

// Banner ads

void MaxManager::ShowBannerAd() {
    // Also runs from the banner-loaded listener that ShowBanner adds, so it checks the unit and
    // the SDK itself.
    if (HasBanner() && sdk) sdk->ShowBanner(BannerAdUnitId());
}

void MaxManager::_InitializeBannerAds() {
    if (!HasBanner() || !sdk) return;
    // The banner is created before its background is set, as the colour applies to the banner of
    // this id.
    sdk->CreateBanner(BannerAdUnitId(), BannerPosition::BottomCenter);
    sdk->SetBannerBackgroundColor(BannerAdUnitId(), kBannerBackground);
}

// ShowBanner relies on this to show the banner again after each load.
void MaxManager::AddOnBannerAdLoadedEventListener(AdEventListener listener) {
    if (EnsureSdk())
        sdk->Events()
            .OnBannerLoaded.Subscribe([listener](const std::string& id) { listener(id, {}); })
            .AddTo(GetGameObject());
}

void MaxManager::AddOnBannerAdFailedToLoadEventListener(AdEventListener) {}
void MaxManager::AddOnBannerAdOpenedEventListener(AdEventListener) {}
void MaxManager::AddOnBannerAdClosedEventListener(AdEventListener) {}

}  // namespace pn
