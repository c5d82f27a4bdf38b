// Events only their owner can fire. A Signal is the publishing end, kept as a private member
// of the object whose event it is; a Sink is its subscribe-only face, handed out to anyone.
// Each Subscribe returns a Subscription that ends that one listener (ScopedSubscription ends
// it when it goes out of scope, AddTo when a scene object is destroyed). Main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Subscription.h"

namespace pn {

namespace signal_detail {
template <class... Args>
struct Listener {
    std::function<void(Args...)> call;
    bool live = true;  // false once its subscription ends, even while a fire holds it
};
template <class... Args>
struct Listeners {
    std::vector<std::shared_ptr<Listener<Args...>>> entries;
};
}  // namespace signal_detail

template <class... Args>
class Sink {
public:
    using Handler = std::function<void(Args...)>;

    // A sink of no signal: subscribing gets an ended subscription.
    Sink() = default;

    // HANDLER runs on every fire, in subscription order, until the returned subscription
    // ends. Subscribing after the signal is gone returns an ended subscription.
    Subscription Subscribe(Handler handler) const {
        auto listeners = _listeners.lock();
        if (!listeners || !handler) return Subscription();
        auto entry = std::make_shared<Listener>(Listener{std::move(handler)});
        listeners->entries.push_back(entry);
        std::weak_ptr<Listeners> weak = _listeners;
        return Subscription([weak, entry] {
            entry->live = false;
            if (auto l = weak.lock()) std::erase(l->entries, entry);
        });
    }

private:
    template <class...>
    friend class Signal;
    using Listener = signal_detail::Listener<Args...>;
    using Listeners = signal_detail::Listeners<Args...>;
    explicit Sink(std::weak_ptr<Listeners> listeners) : _listeners(std::move(listeners)) {}

    std::weak_ptr<Listeners> _listeners;
};

template <class... Args>
class Signal {
public:
    Signal() = default;
    // A signal belongs to one owner; a copied owner starts with no listeners.
    Signal(const Signal&) : Signal() {}
    Signal& operator=(const Signal&) { return *this; }

    Sink<Args...> AsSink() const { return Sink<Args...>(_listeners); }

    // Calls the listeners subscribed when the fire began. A listener may subscribe others
    // (they hear the next fire) or end any subscription, its own included: an ended one is
    // not called, even later in this fire.
    void Fire(Args... args) {
        const auto snapshot = _listeners->entries;
        for (const auto& entry : snapshot)
            if (entry->live) entry->call(args...);
    }

    size_t ListenerCount() const { return _listeners->entries.size(); }

private:
    std::shared_ptr<signal_detail::Listeners<Args...>> _listeners =
        std::make_shared<signal_detail::Listeners<Args...>>();
};

}  // namespace pn
