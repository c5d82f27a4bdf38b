// The coin wallet: the balance as one reactive value that coin-related components read and
// assign directly. Every change is written at once to the stored counter "TotalCoin", so
// the balance survives restarts without a save step. One live wallet per scene (Singleton).
#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"
#include "platform/reactive/ReactiveProperty.h"

namespace pn {

class TotalCoinObserver final : public Component {
public:
    // The live wallet of the scene; absent before the first one is created and after it is
    // destroyed.
    inline static Ref<TotalCoinObserver> Singleton;

    // The balance. Assigning the value it already holds notifies nothing and stores nothing.
    ReactiveProperty<int32_t> Coin{0};

    // The balance as a stream: the current value at once, then every change.
    Observable<int32_t> OnChangedCoin() const { return Coin.AsObservable(); }

protected:
    void Awake() override;
};

}  // namespace pn
