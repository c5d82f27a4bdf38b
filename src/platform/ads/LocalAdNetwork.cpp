// Loading, filling, showing and closing ads of the local network.
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>

#include "platform/ads/AdOverlays.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

namespace pn {
namespace {

// A banner that could not be filled asks again after this long, as live networks do.
constexpr double kBannerRetrySeconds = 5.0;
// Every completed rewarded video pays this same reward, whichever ad unit it was shown for.
const AdReward kHintReward{"Hint", 1};

}  // namespace

// Out-of-range options are pulled into range here, so the rest of the class uses them unchecked: a
// fill of 1.5 becomes 1.0 and a load time of -2 becomes 0.
LocalAdNetwork::LocalAdNetwork(Engine& engine, LocalAdNetworkOptions options)
    : _engine(engine), _options(options), _random(options.seed) {
    _options.fill = std::clamp(_options.fill, 0.0, 1.0);
    _options.loadSeconds = std::max(0.0, _options.loadSeconds);
}

LocalAdNetwork::~LocalAdNetwork() = default;

// The network has to be owned by a shared_ptr: Deliver and the overlay callbacks reach it through
// weak_from_this, which yields an empty pointer for an object held any other way, and their events
// would then be dropped.
std::shared_ptr<LocalAdNetwork> MakeLocalAdNetwork(Engine& engine, LocalAdNetworkOptions options) {
    return std::make_shared<LocalAdNetwork>(engine, options);
}

// The queued call holds only a weak pointer, so a pending event neither keeps the network alive
// nor runs on a destroyed one; it is dropped instead.
void LocalAdNetwork::Deliver(double delaySeconds, std::function<void(LocalAdNetwork&)> event) {
    std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
    _engine.After(delaySeconds, [weak, event = std::move(event)] {
        if (auto self = weak.lock()) event(*self);
    });
}

// The draw lies in [0, 1) and the comparison is strict, so a fill of 1 accepts every draw and a
// fill of 0 accepts none. Each call advances the generator, so adding or removing a draw changes
// all later outcomes for the same seed.
bool LocalAdNetwork::DrawFill() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < _options.fill;
}

void LocalAdNetwork::SetSdkKey(const std::string& sdkKey) {
    // The key itself never reaches a log line.
    _hasKey = IsWellFormedSdkKey(sdkKey);
    // The empty key is tested first so that it gets its own message rather than the one for a
    // malformed key.
    if (sdkKey.empty())
        Log::Warning("Ad network: no SDK key is set; the local network serves house ads without one");
    else if (!_hasKey)
        Log::Warning(
            "Ad network: the SDK key is malformed (it must be 86 letters, digits or -); ignoring it");
}

void LocalAdNetwork::InitializeSdk() {
    if (_initialized) return;
    // The flag is set inside the delivered event, just before the signal, so IsInitialized() stays
    // false until then and is already true for the signal's handlers.
    Deliver(0, [](LocalAdNetwork& self) {
        self._initialized = true;
        Log::Info("Ad network initialised");
        self.Signals().OnSdkInitialized.Fire(SdkConfiguration{});
    });
}

void LocalAdNetwork::StartLoad(std::map<std::string, UnitState>& units, const std::string& adUnitId,
                               bool rewarded) {
    if (adUnitId.empty()) return;
    UnitState& state = units[adUnitId];
    // A unit that is loading or holds an ad answers once; repeated requests change nothing.
    if (state != UnitState::Idle) return;
    state = UnitState::Loading;
    ++_loadRequests;
    // Drawn at the request, not at the answer, so the outcomes follow the order of the requests.
    const bool filled = DrawFill();
    Deliver(_options.loadSeconds, [adUnitId, rewarded, filled](LocalAdNetwork& self) {
        // The unit is looked up again from the live network when the answer is due, since the
        // event carries just the id and the format.
        auto& map = rewarded ? self._rewarded : self._interstitials;
        auto it = map.find(adUnitId);
        if (it == map.end() || it->second != UnitState::Loading) return;
        AdMediationSignals& events = self.Signals();
        if (filled) {
            // The state changes before the signal fires, so a handler may show the ad straight
            // away; in the failure branch it is Idle by then, so a handler may request the next
            // load.
            it->second = UnitState::Ready;
            if (rewarded)
                events.OnRewardedLoaded.Fire(adUnitId);
            else
                events.OnInterstitialLoaded.Fire(adUnitId);
        } else {
            it->second = UnitState::Idle;
            if (rewarded)
                events.OnRewardedLoadFailed.Fire(adUnitId, ad_error::NoFill);
            else
                events.OnInterstitialLoadFailed.Fire(adUnitId, ad_error::NoFill);
        }
    });
}

// The order of the tests decides what the caller sees: a unit without an ad reports NotReady even
// while another ad is up or failDisplay is set. DisplayFailed is therefore returned just for a
// unit that held an ad, which is what lets the show methods use that ad up.
int LocalAdNetwork::DisplayError(bool ready) const {
    if (!ready) return ad_error::NotReady;
    if (_showing != Showing::None) return ad_error::AlreadyShowing;
    if (_options.failDisplay) return ad_error::DisplayFailed;
    return 0;
}

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitId) {
    StartLoad(_interstitials, adUnitId, false);
}

bool LocalAdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    auto it = _interstitials.find(adUnitId);
    return it != _interstitials.end() && it->second == UnitState::Ready;
}

void LocalAdNetwork::ShowInterstitial(const std::string& adUnitId) {
    if (const int error = DisplayError(IsInterstitialReady(adUnitId)); error != 0) {
        // A failed show uses the ad up, as live networks do; the unit must load again.
        if (error == ad_error::DisplayFailed) _interstitials[adUnitId] = UnitState::Idle;
        Deliver(0, [adUnitId, error](LocalAdNetwork& self) {
            self.Signals().OnInterstitialDisplayFailed.Fire(adUnitId, error);
        });
        return;
    }
    // Showing spends the ad at once, so the unit can load its next one while this overlay is still
    // up.
    _interstitials[adUnitId] = UnitState::Idle;
    _showing = Showing::Interstitial;
    std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
    AdOverlayActions actions;
    actions.onClose = [weak, adUnitId] {
        if (auto self = weak.lock()) self->OnInterstitialClosed(adUnitId);
    };
    // The creative counter is shared by interstitials, rewarded ads and banners, and grows by one
    // per overlay or strip built. House art wraps the index, so with three creatives the fourth
    // build, index 3, shows the first one again.
    _overlay = Ref<GameObject>(BuildInterstitialOverlay(_engine, NextCreative(), std::move(actions)));
}

void LocalAdNetwork::OnInterstitialClosed(const std::string& adUnitId) {
    // CloseOverlay resets the showing state, so a second tap on the close button ends here and the
    // hidden signal is sent once per show.
    if (_showing != Showing::Interstitial) return;
    CloseOverlay();
    Deliver(0, [adUnitId](LocalAdNetwork& self) { self.Signals().OnInterstitialHidden.Fire(adUnitId); });
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    StartLoad(_rewarded, adUnitId, true);
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = _rewarded.find(adUnitId);
    return it != _rewarded.end() && it->second == UnitState::Ready;
}

// Follows the same steps as ShowInterstitial, with two more callbacks: one for a tap on the ad and
// one for the end of the countdown. The reward hangs on the countdown alone; closing sends just
// the hidden signal, so a listener must not take that as proof of a reward.
void LocalAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    if (const int error = DisplayError(IsRewardedAdReady(adUnitId)); error != 0) {
        if (error == ad_error::DisplayFailed) _rewarded[adUnitId] = UnitState::Idle;
        Deliver(0, [adUnitId, error](LocalAdNetwork& self) {
            self.Signals().OnRewardedDisplayFailed.Fire(adUnitId, error);
        });
        return;
    }
    _rewarded[adUnitId] = UnitState::Idle;
    _showing = Showing::Rewarded;
    std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
    AdOverlayActions actions;
    actions.onClose = [weak, adUnitId] {
        if (auto self = weak.lock()) self->OnRewardedClosed(adUnitId);
    };
    actions.onClick = [weak, adUnitId] {
        if (auto self = weak.lock())
            self->Deliver(0, [adUnitId](LocalAdNetwork& s) { s.Signals().OnRewardedClicked.Fire(adUnitId); });
    };
    auto completed = [weak, adUnitId] {
        if (auto self = weak.lock())
            self->Deliver(0, [adUnitId](LocalAdNetwork& s) {
                s.Signals().OnRewardedReceivedReward.Fire(adUnitId, kHintReward);
            });
    };
    _overlay = Ref<GameObject>(BuildRewardedOverlay(_engine, NextCreative(), std::move(actions), completed));
    // Rewarded ads announce that they are on screen; an interstitial sends no such signal.
    Deliver(0, [adUnitId](LocalAdNetwork& self) { self.Signals().OnRewardedDisplayed.Fire(adUnitId); });
}

void LocalAdNetwork::OnRewardedClosed(const std::string& adUnitId) {
    if (_showing != Showing::Rewarded) return;
    CloseOverlay();
    Deliver(0, [adUnitId](LocalAdNetwork& self) { self.Signals().OnRewardedHidden.Fire(adUnitId); });
}

// Clears the reference and the showing state even when the overlay object is already gone, because
// DisplayError refuses every further show until the state is None.
void LocalAdNetwork::CloseOverlay() {
    // Gone from this very frame, as a closed ad view is: the game may capture the screen
    // before the removal at the frame's end (the page turn that follows an interstitial does).
    if (GameObject* overlay = _overlay.Get()) {
        overlay->SetActive(false);
        overlay->Destroy();
    }
    _overlay = nullptr;
    _showing = Showing::None;
}

// Calling this again for a known unit updates the stored position, and starts a load only if the
// unit is Idle. The position is read when ShowBanner builds the strip.
void LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    if (adUnitId.empty()) return;
    Banner& banner = _banners[adUnitId];
    banner.position = position;
    LoadBanner(adUnitId);
}

void LocalAdNetwork::LoadBanner(const std::string& adUnitId) {
    Banner& banner = _banners[adUnitId];
    if (banner.state != UnitState::Idle) return;
    banner.state = UnitState::Loading;
    ++_loadRequests;
    const bool filled = DrawFill();
    Deliver(_options.loadSeconds, [adUnitId, filled](LocalAdNetwork& self) {
        Banner& b = self._banners[adUnitId];
        if (!filled) {
            // The unit must be Idle before the retry, or LoadBanner would return at its state
            // check. No signal reports the miss; the banner keeps asking until it is filled. With
            // a one-second load, a miss at 1 s asks again at 6 s and is answered at 7 s, and each
            // attempt counts as a load request.
            b.state = UnitState::Idle;
            self.Deliver(kBannerRetrySeconds, [adUnitId](LocalAdNetwork& s) { s.LoadBanner(adUnitId); });
            return;
        }
        b.state = UnitState::Ready;
        self.Signals().OnBannerLoaded.Fire(adUnitId);
    });
}

// The colour is stored for a strip not built yet and also applied to one that exists. Unknown
// units are ignored, so CreateBanner has to come first.
void LocalAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, uint32_t rgba) {
    auto it = _banners.find(adUnitId);
    if (it == _banners.end()) return;
    it->second.background = rgba;
    if (GameObject* strip = it->second.strip.Get())
        if (auto* face = strip->GetComponent<Image>()) face->color = Color::FromHex(rgba);
}

void LocalAdNetwork::ShowBanner(const std::string& adUnitId) {
    auto it = _banners.find(adUnitId);
    // A banner shows once it has an ad; asking earlier does nothing.
    if (it == _banners.end() || it->second.state != UnitState::Ready) return;
    Banner& banner = it->second;
    // A strip is built once per unit and then reactivated, keeping its creative; a repeated show
    // does not advance the counter.
    if (GameObject* strip = banner.strip.Get()) {
        strip->SetActive(true);
        return;
    }
    banner.strip =
        Ref<GameObject>(BuildBannerStrip(_engine, NextCreative(), banner.background, banner.position));
}

// Covers full-screen ads only; a visible banner still gives "none". IsBannerShown answers for
// banners.
std::string_view LocalAdNetwork::ShowingFormat() const {
    switch (_showing) {
        case Showing::Interstitial:
            return "interstitial";
        case Showing::Rewarded:
            return "rewarded";
        case Showing::None:
            break;
    }
    return "none";
}

bool LocalAdNetwork::IsBannerShown() const {
    for (const auto& [id, banner] : _banners)
        if (const GameObject* strip = banner.strip.Get(); strip && strip->ActiveInHierarchy()) return true;
    return false;
}

}  // namespace pn
