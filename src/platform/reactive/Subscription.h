// A subscription: disposing it stops the values. It can be bound to a scene object's life
// (AddTo) or to a scope (ScopedSubscription).
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pn {

class GameObject;

struct Unit {
    bool operator==(const Unit&) const = default;
};

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose)
        : _dispose(std::make_shared<std::function<void()>>(std::move(dispose))) {}

    // Safe to call more than once, and from inside the subscriber.
    void Dispose() const {
        if (!_dispose || !*_dispose) return;
        auto dispose = std::move(*_dispose);
        *_dispose = nullptr;
        dispose();
    }
    bool IsDisposed() const { return !_dispose || !*_dispose; }
    // Disposes this subscription if it still exists; holds no reference to it.
    std::function<void()> WeakDisposer() const {
        std::weak_ptr<std::function<void()>> weak = _dispose;
        return [weak] {
            if (auto dispose = weak.lock()) Subscription(std::move(dispose)).Dispose();
        };
    }
    // Ends the subscription when OBJECT is destroyed.
    Subscription AddTo(GameObject& object) const;

private:
    explicit Subscription(std::shared_ptr<std::function<void()>> dispose) : _dispose(std::move(dispose)) {}
    std::shared_ptr<std::function<void()>> _dispose;
};

// A subscription that ends when this goes out of scope, so a member one ends with its owner.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : _subscription(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : _subscription(other.Release()) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            _subscription.Dispose();
            _subscription = other.Release();
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { _subscription.Dispose(); }

    void Dispose() { _subscription.Dispose(); }
    bool IsDisposed() const { return _subscription.IsDisposed(); }
    // Hands the subscription back without ending it.
    Subscription Release() { return std::exchange(_subscription, Subscription()); }

private:
    Subscription _subscription;
};

}  // namespace pn
