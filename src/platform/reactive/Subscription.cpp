// Binding subscriptions to scene objects, and the game-time delay the operators use.
#include "platform/reactive/Subscription.h"

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"

namespace pn {

Subscription Subscription::AddTo(GameObject& object) const {
    Subscription self = *this;
    object.OnDestroyed([self] { self.Dispose(); });
    return *this;
}

namespace reactive_detail {
void AfterGameSeconds(double seconds, std::function<void()> callback) {
    Engine::Current().After(seconds, std::move(callback));
}
}  // namespace reactive_detail

}  // namespace pn
