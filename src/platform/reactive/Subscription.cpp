// Binding subscriptions to scene objects, and the game-time delay the operators use.
#include "platform/reactive/Subscription.h"

#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"

namespace pn {

Subscription Subscription::AddTo(GameObject& object) const {
    if (IsDisposed()) return *this;
    Subscription self = *this;
    const uint64_t id = object.OnDestroyed([self] { self.Dispose(); });
    // Disposed earlier (a First() that fired, say), it takes its hook off the object, so
    // short-lived subscriptions do not pile up on a long-lived one.
    Ref<GameObject> owner(object);
    *_dispose = [dispose = std::move(*_dispose), owner, id] {
        if (GameObject* o = owner.Get()) o->RemoveOnDestroyed(id);
        dispose();
    };
    return *this;
}

namespace reactive_detail {
void AfterGameSeconds(double seconds, std::function<void()> callback) {
    Engine::Current().After(seconds, std::move(callback));
}
}  // namespace reactive_detail

}  // namespace pn
