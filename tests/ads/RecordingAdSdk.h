// An ad-mediation SDK for tests: records every call with the engine time it was made at,
// answers readiness from what the test sets, and lets the test fire any event.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdMediationSdk.h"
#include "platform/engine/Engine.h"

namespace pn::testing {

class RecordingAdSdk final : public IAdMediationSdk {
public:
    struct Call {
        std::string what;  // "load interstitial I1", "show rewarded R0", ...
        double time;
    };

    void SetSdkKey(const std::string& key) override { Record("key " + std::to_string(key.size())); }
    void InitializeSdk() override { Record("initialize"); }
    void LoadInterstitial(const std::string& id) override { Record("load interstitial " + id); }
    bool IsInterstitialReady(const std::string& id) const override { return Ready(id); }
    void ShowInterstitial(const std::string& id) override { Record("show interstitial " + id); }
    void LoadRewardedAd(const std::string& id) override { Record("load rewarded " + id); }
    bool IsRewardedAdReady(const std::string& id) const override { return Ready(id); }
    void ShowRewardedAd(const std::string& id) override { Record("show rewarded " + id); }
    void CreateBanner(const std::string& id, BannerPosition) override { Record("create banner " + id); }
    void SetBannerBackgroundColor(const std::string& id, uint32_t) override { Record("colour banner " + id); }
    void ShowBanner(const std::string& id) override { Record("show banner " + id); }
    std::string_view ShowingFormat() const override { return "none"; }
    bool IsBannerShown() const override { return false; }

    // The test fires the SDK's events as the SDK would.
    using IAdMediationSdk::Signals;

    std::map<std::string, bool> ready;
    std::vector<Call> calls;

    // The calls whose text is WHAT, in order.
    std::vector<double> TimesOf(const std::string& what) const {
        std::vector<double> times;
        for (const Call& call : calls)
            if (call.what == what) times.push_back(call.time);
        return times;
    }
    size_t CountOf(const std::string& what) const { return TimesOf(what).size(); }
    // Every call's text, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Call& call : calls) texts.push_back(call.what);
        return texts;
    }

private:
    bool Ready(const std::string& id) const {
        auto it = ready.find(id);
        return it != ready.end() && it->second;
    }
    void Record(std::string what) {
        Engine* engine = Engine::TryCurrent();
        calls.push_back({std::move(what), engine ? engine->Time().time : 0.0});
    }
};

}  // namespace pn::testing
