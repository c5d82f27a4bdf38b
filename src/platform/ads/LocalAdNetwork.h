// The desktop ad network: a working ad-mediation SDK of our own. A load answers after
// `loadSeconds` of game time, filled with probability `fill` (drawn from a generator seeded
// per run, so a script gives the same log every time), or failed with NoFill. Shown ads are
// house ads in the game window (AdOverlays.h); `failDisplay` makes every show fail with
// DisplayFailed instead. Every event is delivered from the engine's timed calls, on the main
// thread, never inside the call that caused it.
#pragma once

#include <map>
#include <memory>
#include <random>
#include <string>

#include "platform/ads/AdMediationSdk.h"
#include "platform/engine/Engine.h"

namespace pn {

struct LocalAdNetworkOptions {
    double fill = 1.0;         // 0..1
    double loadSeconds = 1.0;  // game seconds from a load request to its answer
    bool failDisplay = false;
    uint32_t seed = 0;
};

class LocalAdNetwork final : public IAdMediationSdk, public std::enable_shared_from_this<LocalAdNetwork> {
public:
    LocalAdNetwork(Engine& engine, LocalAdNetworkOptions options);
    ~LocalAdNetwork() override;

    void SetSdkKey(const std::string& sdkKey) override;
    void InitializeSdk() override;
    bool IsInitialized() const { return _initialized; }

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, uint32_t rgba) override;
    void ShowBanner(const std::string& adUnitId) override;

    std::string_view ShowingFormat() const override;
    bool IsBannerShown() const override;

    // Load requests made so far, for tests and the log.
    int LoadRequestCount() const { return _loadRequests; }

private:
    enum class UnitState { Idle, Loading, Ready };
    enum class Showing { None, Interstitial, Rewarded };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        uint32_t background = 0x000000FF;
        UnitState state = UnitState::Idle;
        Ref<GameObject> strip;
    };

    // Runs EVENT on the main thread at the next frame, unless this network is gone.
    void Deliver(double delaySeconds, std::function<void(LocalAdNetwork&)> event);
    bool DrawFill();
    int NextCreative() { return _creative++; }
    void StartLoad(std::map<std::string, UnitState>& units, const std::string& adUnitId, bool rewarded);
    void LoadBanner(const std::string& adUnitId);
    // Why a show of an ad that is READY (or not) cannot happen now; 0 when it can.
    int DisplayError(bool ready) const;
    void CloseOverlay();
    void OnInterstitialClosed(const std::string& adUnitId);
    void OnRewardedClosed(const std::string& adUnitId);

    Engine& _engine;
    LocalAdNetworkOptions _options;
    std::mt19937 _random;
    bool _hasKey = false;
    bool _initialized = false;
    std::map<std::string, UnitState> _interstitials;
    std::map<std::string, UnitState> _rewarded;
    std::map<std::string, Banner> _banners;
    Showing _showing = Showing::None;
    Ref<GameObject> _overlay;
    int _creative = 0;
    int _loadRequests = 0;
};

// The network for this run, from the run's "ads" settings and seed.
std::shared_ptr<LocalAdNetwork> MakeLocalAdNetwork(Engine& engine, LocalAdNetworkOptions options);

}  // namespace pn
