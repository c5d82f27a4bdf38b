// Event streams: Observable<T> is the subscribe-only face of a stream; operators build new
// streams from it. Subject<T> is the publishing end, kept private by its owner.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reactive/Subscription.h"

namespace pn {

// Wraps one function that takes an observer, starts delivery to it and returns the Subscription
// that ends it. Each operator copies that function into a new one, so a derived stream does not
// need the Observable it was built from, and nothing runs until someone subscribes. State an
// operator needs is created per subscription. Values originate in a Subject, whose OnNext calls
// its observers directly, one after another; nothing here locks.
template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Observer)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    Subscription Subscribe(Observer onNext) const {
        // A default-constructed stream has no function: the observer is never called and the
        // subscription returned is an empty one.
        return _subscribe ? _subscribe(std::move(onNext)) : Subscription();
    }

    // Only the first value, then the subscription ends by itself.
    Observable<T> First() const {
        auto upstream = _subscribe;
        return Observable<T>([upstream](Observer down) {
            // Shared because the observer needs the subscription that upstream has yet to return.
            // ReactiveProperty, for one, calls the observer before returning.
            auto inner = std::make_shared<Subscription>();
            auto done = std::make_shared<bool>(false);
            auto endSelf = std::make_shared<std::function<void()>>();  // ends the returned subscription
            *inner = upstream([down, inner, done, endSelf](const T& value) {
                if (*done) return;
                *done = true;
                // Ended before down is called, so a value published from within down does not come
                // through a second time.
                inner->Dispose();
                if (*endSelf) (*endSelf)();
                down(value);
            });
            Subscription self([inner, done] {
                *done = true;
                inner->Dispose();
            });
            *endSelf = self.WeakDisposer();
            // If the value came during the upstream call, inner and endSelf were still empty and
            // nothing was really ended. Now both are set, and this does it.
            if (*done) self.Dispose();
            return self;
        });
    }

    // Each value SECONDS of game time later; values still pending are dropped on dispose.
    Observable<T> Delay(double seconds) const;

    // R is the plain type of the result: a map returning const U& gives an Observable<U>, not a
    // stream of references.
    template <class F, class R = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<R> Select(F map) const {
        auto upstream = _subscribe;
        return Observable<R>([upstream, map](typename Observable<R>::Observer down) {
            return upstream([down, map](const T& value) { down(map(value)); });
        });
    }

    Observable<T> Where(std::function<bool(const T&)> keep) const {
        auto upstream = _subscribe;
        return Observable<T>([upstream, keep](Observer down) {
            return upstream([down, keep](const T& value) {
                if (keep(value)) down(value);
            });
        });
    }

    // (previous, current) for every value after the first: a buffer of 2 with step 1.
    Observable<std::pair<T, T>> Pairwise() const {
        auto upstream = _subscribe;
        return Observable<std::pair<T, T>>([upstream](typename Observable<std::pair<T, T>>::Observer down) {
            // Created per subscription, so each subscriber has its own first value. 1, 2, 3 arrive
            // as (1, 2) and (2, 3); a single value gives nothing.
            auto previous = std::make_shared<std::optional<T>>();
            return upstream([down, previous](const T& value) {
                if (*previous) {
                    // The pair is built and previous replaced before down runs, so a value
                    // published from within down is paired with the right predecessor.
                    std::pair<T, T> pair{**previous, value};
                    *previous = value;
                    down(pair);
                } else {
                    *previous = value;
                }
            });
        });
    }

private:
    SubscribeFn _subscribe;
};

// The publishing end. Its subscribers live in a shared State that streams and subscriptions refer
// to only weakly, so they may outlive the Subject.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) const {
        // A snapshot, so subscribers may subscribe or dispose while being called.
        std::vector<std::shared_ptr<Entry>> snapshot = _state->entries;
        // An observer added during the loop is not in the snapshot and gets the next value first.
        // One disposed during the loop still is, and its live flag keeps it from being called.
        for (const auto& entry : snapshot)
            if (entry->live) entry->observer(value);
    }

    Subscription Subscribe(typename Observable<T>::Observer onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    Observable<T> AsObservable() const {
        std::weak_ptr<State> weak = _state;
        return Observable<T>([weak](typename Observable<T>::Observer observer) {
            auto state = weak.lock();
            // The Subject is gone, so nothing can arrive any more.
            if (!state) return Subscription();
            auto entry = std::make_shared<Entry>(Entry{std::move(observer), true});
            state->entries.push_back(entry);
            return Subscription([weak, entry] {
                entry->live = false;
                if (auto s = weak.lock()) std::erase(s->entries, entry);
            });
        });
    }

    size_t SubscriberCount() const { return _state->entries.size(); }

private:
    struct Entry {
        typename Observable<T>::Observer observer;
        bool live;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

namespace reactive_detail {
// Schedules CALLBACK after SECONDS of game time on the current engine.
void AfterGameSeconds(double seconds, std::function<void()> callback);
}  // namespace reactive_detail

template <class T>
Observable<T> Observable<T>::Delay(double seconds) const {
    auto upstream = _subscribe;
    return Observable<T>([upstream, seconds](Observer down) {
        // One flag for all values pending in this subscription. Disposing does not cancel their
        // timers: they still run, find the flag false and pass nothing on.
        auto alive = std::make_shared<bool>(true);
        Subscription inner = upstream([down, seconds, alive](const T& value) {
            reactive_detail::AfterGameSeconds(seconds, [down, value, alive] {
                if (*alive) down(value);
            });
        });
        return Subscription([inner, alive] {
            *alive = false;
            inner.Dispose();
        });
    });
}

}  // namespace pn
