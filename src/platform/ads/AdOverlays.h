// What the local ad network puts in the game window: the full-screen interstitial, the
// rewarded video with its countdown, and the banner strip. Each is a root object of its own,
// drawn over the game and kept across scene loads. A full-screen overlay takes every
// pointer event, so the game beneath receives no input while it is up.
#pragma once

#include <functional>
#include <string>

#include "platform/ads/AdMediationSdk.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace pn {

inline constexpr int kAdOverlaySortingOrder = 1000;
inline constexpr int kBannerSortingOrder = 900;
inline constexpr float kBannerHeight = 150;
// How long an interstitial stays up before it can be closed.
inline constexpr double kInterstitialCloseDelaySeconds = 1.0;
inline constexpr double kRewardedVideoSeconds = 10.0;

// Shows the close button once the interstitial has been up for the delay.
class InterstitialAdView final : public Component {
public:
    Ref<GameObject> closeButton;
    double closeDelay = kInterstitialCloseDelaySeconds;

protected:
    void Update() override;

private:
    double _elapsed = 0;
};

// Plays the rewarded "video": counts down, fills the progress bar, and reports completion
// once. Closing earlier (the network's business) forfeits the reward.
class RewardedAdView final : public Component {
public:
    Ref<Text> countdown;
    Ref<GameObject> progressBar;
    double duration = kRewardedVideoSeconds;
    std::function<void()> onCompleted;

    bool IsCompleted() const { return _completed; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(double remaining);
    double _elapsed = 0;
    bool _completed = false;
};

struct AdOverlayActions {
    std::function<void()> onClose;  // AdCloseButton was tapped
    std::function<void()> onClick;  // the call to action was tapped; empty: not a button
};

// The objects are created active; ON_COMPLETED of the rewarded view runs when the countdown ends.
GameObject& BuildInterstitialOverlay(Engine& engine, int creative, AdOverlayActions actions);
GameObject& BuildRewardedOverlay(Engine& engine, int creative, AdOverlayActions actions,
                                 std::function<void()> onCompleted);
GameObject& BuildBannerStrip(Engine& engine, int creative, uint32_t backgroundRgba, BannerPosition position);

}  // namespace pn
