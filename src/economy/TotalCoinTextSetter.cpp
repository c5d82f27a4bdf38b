// Coin label: follows the wallet from start-up on.
#include "economy/TotalCoinTextSetter.h"

#include <string>

#include "economy/TotalCoinObserver.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"

namespace pn {

// Lets wallet changes reach the label only while no hold is set; a hold writes its own number at
// once, and its release catches up with the wallet.
void TotalCoinTextSetter::Start() {
    TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get();
    if (!wallet) {
        Log::Warning("TotalCoinTextSetter: no TotalCoinObserver in the scene");
        return;
    }
    wallet->Coin.Subscribe(Bind(this, &TotalCoinTextSetter::Show)).AddTo(GetGameObject());
    Show(wallet->Coin.Value());
}

void TotalCoinTextSetter::Show(int value) {
    if (!_held) Write(value);
}

// A claim calls this before it changes the wallet, so the new total does not show ahead of the
// diamonds.
void TotalCoinTextSetter::HoldAt(int value) {
    _held = true;
    Write(value);
}

// Rereads the wallet because Show dropped the changes that came during the hold.
void TotalCoinTextSetter::Release() {
    _held = false;
    if (const TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get()) Write(wallet->Coin.Value());
}

void TotalCoinTextSetter::Write(int value) {
    if (Text* label = _totalCoinText.Get()) label->SetText(std::to_string(value));
}

}  // namespace pn
