// Wallet creation: register, load the stored balance, then write every value through.
#include "economy/TotalCoinObserver.h"

#include "foundation/SingletonComponent.h"
#include "foundation/StoredCounters.h"

namespace pn {

void TotalCoinObserver::Awake() {
    if (!RegisterSingleton(Singleton, *this)) return;
    Coin.SetValue(TotalCoin::Value());
    // A new subscriber gets the current value at once, so the loaded balance is written
    // back once here; afterwards one write per change.
    Coin.Subscribe([](const int32_t& value) { TotalCoin::SetValue(value); }).AddTo(GetGameObject());
}

}  // namespace pn
