// The installed ad-mediation SDK and the key check.
#include "platform/ads/AdMediationSdk.h"

#include <algorithm>
#include <cctype>

namespace pn {
namespace {

// Keeps the one SDK shared by the whole program in a function-local static, null until Install
// stores one, and ties each SDK object's signals to the subscribe-only sinks that Events() hands
// out. Installed() returns its own shared pointer, so an SDK a caller still holds outlives a later
// Install.
std::shared_ptr<IAdMediationSdk>& InstalledSdk() {
    static std::shared_ptr<IAdMediationSdk> sdk;
    return sdk;
}

}  // namespace

// Sinks are matched to AdMediationEventSet's members by position, so this list must keep their
// order: two swapped entries of the same signature would still compile.
IAdMediationSdk::IAdMediationSdk()
    : _events{_signals.OnSdkInitialized.AsSink(),
              _signals.OnInterstitialLoaded.AsSink(),
              _signals.OnInterstitialLoadFailed.AsSink(),
              _signals.OnInterstitialDisplayFailed.AsSink(),
              _signals.OnInterstitialHidden.AsSink(),
              _signals.OnRewardedLoaded.AsSink(),
              _signals.OnRewardedLoadFailed.AsSink(),
              _signals.OnRewardedDisplayFailed.AsSink(),
              _signals.OnRewardedDisplayed.AsSink(),
              _signals.OnRewardedClicked.AsSink(),
              _signals.OnRewardedHidden.AsSink(),
              _signals.OnRewardedReceivedReward.AsSink(),
              _signals.OnBannerLoaded.AsSink()} {}

std::shared_ptr<IAdMediationSdk> IAdMediationSdk::Installed() {
    return InstalledSdk();
}

void IAdMediationSdk::Install(std::shared_ptr<IAdMediationSdk> sdk) {
    InstalledSdk() = std::move(sdk);
}

// The cast is needed because isalnum is undefined for negative char values.
bool IsWellFormedSdkKey(std::string_view key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
           });
}

}  // namespace pn
