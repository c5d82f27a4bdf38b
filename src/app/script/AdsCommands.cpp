// "adShowing" (none / interstitial / rewarded) and "bannerShown" read the installed ad
// network; "interstitialReady" and "rewardedReady" (unit 0) ask the ad manager, false when
// the scene has none; "interstitialShowTimes" is the stored count.
#include "app/script/AdsCommands.h"

#include <nlohmann/json.hpp>

#include "ads/IAdManager.h"
#include "app/script/ScriptCommands.h"
#include "foundation/StoredCounters.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/engine/Engine.h"

namespace pn {
namespace {

// Looked up without the singleton's warning, so scenes without ads print no extra lines.
IAdManager* AdManager(ScriptContext& context) {
    return context.engine.FindFirstObjectOfType<IAdManager>();
}

}  // namespace

void RegisterAdsScriptCommands(ScriptCommands& table) {
    table.AddStateField("adShowing", [](ScriptContext&) -> nlohmann::json {
        auto sdk = IAdMediationSdk::Installed();
        return sdk ? std::string(sdk->ShowingFormat()) : std::string("none");
    });
    table.AddStateField("bannerShown", [](ScriptContext&) -> nlohmann::json {
        auto sdk = IAdMediationSdk::Installed();
        return sdk && sdk->IsBannerShown();
    });
    table.AddStateField("interstitialShowTimes",
                        [](ScriptContext&) -> nlohmann::json { return InterstitialShowTimes::Value(); });
    table.AddStateField("interstitialReady", [](ScriptContext& c) -> nlohmann::json {
        IAdManager* ads = AdManager(c);
        return ads && ads->HasInterstitial() && ads->IsInterstitialReady();
    });
    table.AddStateField("rewardedReady", [](ScriptContext& c) -> nlohmann::json {
        IAdManager* ads = AdManager(c);
        return ads && ads->IsRewardedAdReady(0);
    });
}

}  // namespace pn
