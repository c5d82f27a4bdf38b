// A subscription: disposing it stops the values. It can be bound to a scene object's life.
#pragma once

#include <functional>
#include <memory>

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

}  // namespace pn
