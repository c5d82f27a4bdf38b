// The reward for time away: the leaving moment is stored as "END_TIME" whenever the app
// goes to the background or the manager is destroyed; on return after at least half an
// hour the view offers 5 coins per full 30 minutes away, at most 250. Pause and resume are
// honoured only while the stored switch "IsOfflineCoinActive" is 1 (written by the
// remote-config store once a fetch succeeds) and no advertisement is showing.
//
// Main thread only. The scene object survives scene loads.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "economy/DiamondAnimator.h"
#include "economy/HasRewardView.h"
#include "economy/TotalCoinTextSetter.h"
#include "foundation/OfflineRewardRate.h"
#include "foundation/SettingsKeys.h"
#include "platform/engine/Engine.h"

namespace pn {

class OfflineRewardManager final : public Component {
public:
    static constexpr std::string_view END_TIME_KEY = SettingsKeys::END_TIME;
    static constexpr int kSecondsPerStep = OfflineRewardRate::kSecondsPerStep;
    static constexpr int kCoinsPerStep = OfflineRewardRate::kCoinsPerStep;
    static constexpr int kMaxAmount = OfflineRewardRate::kMaxAmount;

    Ref<HasRewardView> _hasRewardView;
    // A claim's diamonds fly from the dialog into the coin counter, which counts up as they
    // land; the coins themselves are stored at the claim. Null: the counter jumps.
    Ref<DiamondAnimator> _claimFlight;
    Ref<TotalCoinTextSetter> _coinCounter;
    // While true, pause and resume are ignored; a claim clears it.
    bool IsAdShowing = false;

    static int CalcAmount(int leaving);
    static int CalcAmount(int hour, int minute, int second);
    // The same for any count of seconds, so long absences cannot overflow.
    static int CalcAmountForSeconds(int64_t leaving);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void SetEndTime();
    // Whole seconds since the stored leaving moment; 0 when none is stored (or it is
    // unreadable), negative when the clock went back.
    int64_t GetLeavingSeconds() const;
    void ShowOfflineRewardView();
    void Claim(int amount);
    int64_t NowTicks() const;
};

}  // namespace pn
