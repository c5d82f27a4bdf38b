// Event streams: Observable<T> is the subscribe-only face of a stream; operators build new
// streams from it. Subject<T> is the publishing end, kept private by its owner; both sit on
// a Signal (Signal.h), the one listener list events use.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"

namespace pn {

template <class T>
class Observable {
public:
    using Observer = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Observer)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}
    // The values of a signal, through its sink.
    explicit Observable(Sink<const T&> sink)
        : _subscribe([sink](Observer observer) { return sink.Subscribe(std::move(observer)); }) {}
    // A unit for each fire of a signal without values.
    explicit Observable(Sink<> sink) requires std::is_same_v<T, Unit> : _subscribe([sink](Observer observer) {
        return sink.Subscribe([observer = std::move(observer)] { observer(Unit{}); });
    }) {}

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

// The publishing end of a stream, kept private by its owner: a Signal whose values the
// Observable face carries.
template <class T>
class Subject {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) { _signal.Fire(value); }

    Subscription Subscribe(typename Observable<T>::Observer onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    Observable<T> AsObservable() const { return Observable<T>(_signal.AsSink()); }

    size_t SubscriberCount() const { return _signal.ListenerCount(); }

private:
    Signal<const T&> _signal;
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
