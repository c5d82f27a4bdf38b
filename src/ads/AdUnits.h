// The ad unit ids of one platform: an interstitial, rewarded videos by index, a banner and
// a medium rectangle. An empty id means the format is not used.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pn {

class AdUnits {
public:
    AdUnits() = default;
    AdUnits(std::optional<std::string> interstitial, std::optional<std::vector<std::string>> rewards,
            std::optional<std::string> banner);

    const std::optional<std::string>& Interstitial() const { return _interstitial; }
    const std::vector<std::string>& Rewards() const { return _rewards; }
    const std::optional<std::string>& Banner() const { return _banner; }
    const std::optional<std::string>& MREC() const { return _mREC; }

    bool HasInterstitial() const { return Has(_interstitial); }
    bool HasBanner() const { return Has(_banner); }
    bool HasMREC() const { return Has(_mREC); }
    // INDEX is a configured, non-empty rewarded entry (a negative index never is).
    bool HasRewared(int index) const;
    std::optional<std::string> Rewarded(int index) const;

    std::optional<std::string> _interstitial;
    std::vector<std::string> _rewards;
    std::optional<std::string> _banner;
    std::optional<std::string> _mREC;

private:
    static bool Has(const std::optional<std::string>& id) { return id && !id->empty(); }
};

}  // namespace pn
