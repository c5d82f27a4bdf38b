// Offline reward: the stored leaving moment, the amount for the time away and the claim.
#include "economy/OfflineRewardManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "economy/TotalCoinObserver.h"
#include "foundation/StoredCounters.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"
#include "platform/settings/SettingsStore.h"

namespace pn {
namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;
// Ticks count from 0001-01-01; the year 1 itself (365 days) and anything before it is no
// moment the game could have stored, only a value written by hand or by a fault.
constexpr int64_t kFirstTickAfterYearOne = int64_t{365} * 86'400 * kTicksPerSecond;

// The stored leaving moment, or nullopt (with a warning) when the text is not a tick count.
std::optional<int64_t> ParseTicks(const std::string& text) {
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not part of the number, so stop must equal
    // end or "123abc" would pass as 123. A number too large for 64 bits sets error.
    auto [stop, error] = std::from_chars(text.data(), end, ticks);
    if (error == std::errc() && stop == end && !text.empty()) return ticks;
    // Stored text can be anything; show a bounded, printable excerpt.
    std::string shown = text.substr(0, 40);
    // The unsigned parameter matters: as a signed char, bytes from 0x80 up would be negative and
    // count as control characters.
    std::replace_if(
        shown.begin(), shown.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; }, '?');
    Log::Warning("OfflineRewardManager: stored END_TIME \"" + shown +
                 "\" is not a tick count; no leaving moment is known");
    return std::nullopt;
}

}  // namespace

int OfflineRewardManager::CalcAmountForSeconds(int64_t leaving) {
    return OfflineRewardRate::AmountForSeconds(leaving);
}

int OfflineRewardManager::CalcAmount(int leaving) {
    return CalcAmountForSeconds(leaving);
}

int OfflineRewardManager::CalcAmount(int hour, int minute, int second) {
    return CalcAmountForSeconds(int64_t{hour} * 3600 + int64_t{minute} * 60 + second);
}

void OfflineRewardManager::Awake() {
    if (HasRewardView* view = _hasRewardView.Get())
        view->OnClaim().Subscribe(Bind(this, &OfflineRewardManager::Claim)).AddTo(GetGameObject());
    GetGameObject().DontDestroyOnLoad();
}

void OfflineRewardManager::OnApplicationPause(bool paused) {
    // A switch that was never stored reads as 0, which means off. During an advertisement the
    // earlier leaving moment stays stored.
    if (SettingsStore::Get().GetInt(SettingsKeys::IS_OFFLINE_COIN_ACTIVE, 0) != 1 || IsAdShowing) return;
    if (paused)
        SetEndTime();
    else
        ShowOfflineRewardView();
}

void OfflineRewardManager::OnDestroy() {
    SetEndTime();
}

int64_t OfflineRewardManager::NowTicks() const {
    return GetEngine().Clock().UtcNowTicks();
}

void OfflineRewardManager::SetEndTime() {
    SettingsStore::Get().SetString(END_TIME_KEY, std::to_string(NowTicks()));
}

int64_t OfflineRewardManager::GetLeavingSeconds() const {
    const std::string stored = SettingsStore::Get().GetString(END_TIME_KEY, SettingsKeys::END_TIME_NONE);
    if (stored == SettingsKeys::END_TIME_NONE) return 0;
    const std::optional<int64_t> end = ParseTicks(stored);
    if (!end) return 0;
    if (*end < kFirstTickAfterYearOne) {
        Log::Warning("OfflineRewardManager: stored END_TIME " + stored +
                     " lies in the year 1 or before; no leaving moment is known");
        return 0;
    }
    int64_t elapsed = 0;
    // A far-off stored value must not wrap around into a huge reward.
    if (__builtin_sub_overflow(NowTicks(), *end, &elapsed)) {
        Log::Warning("OfflineRewardManager: stored END_TIME " + stored +
                     " is too far from now; no time away is counted");
        return 0;
    }
    return elapsed / kTicksPerSecond;
}

void OfflineRewardManager::ShowOfflineRewardView() {
    const int64_t seconds = GetLeavingSeconds();
    // Also turns away the 0 and negative results of GetLeavingSeconds.
    if (seconds < kSecondsPerStep) return;
    const int amount = CalcAmountForSeconds(seconds);
    HasRewardView* view = _hasRewardView.Get();
    if (amount <= 0 || !view) return;
    view->SetRewardAmount(amount);
    view->GetGameObject().SetActive(true);
}

void OfflineRewardManager::Claim(int amount) {
    TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get();
    const int before = wallet ? wallet->Coin.Value() : TotalCoin::Value();
    DiamondAnimator* flight = _claimFlight.Get();
    TotalCoinTextSetter* counter = _coinCounter.Get();
    const bool flying = flight && counter && wallet;
    if (flying) counter->HoldAt(before);  // the counter counts up as the diamonds land
    if (wallet)
        wallet->Coin.SetValue(before + amount);
    else
        TotalCoin::SetValue(before + amount);  // no wallet loaded: straight to the store
    // Stored above; the flight only shows it arriving (it starts while the dialog still shows
    // where the diamonds come from).
    if (flying) {
        flight->OnAnimEnd()
            .First()
            .Subscribe([counterRef = _coinCounter](const Unit&) {
                if (TotalCoinTextSetter* c = counterRef.Get()) c->Release();
            })
            .AddTo(flight->GetGameObject());
        flight->PlayShowing(before, wallet->Coin.Value(), [counterRef = _coinCounter](int shown) {
            if (TotalCoinTextSetter* c = counterRef.Get()) c->HoldAt(shown);
        });
    }
    if (HasRewardView* view = _hasRewardView.Get()) view->GetGameObject().SetActive(false);
    IsAdShowing = false;
}

}  // namespace pn
