// Checked references: a Ref<T> to a scene object or component reads as absent once its
// target has been freed, instead of dangling. The target owns a life token; a Ref holds
// a weak pointer to it beside the raw pointer and trusts the pointer only while the
// token lives.
#pragma once

#include <memory>
#include <type_traits>

namespace pn {

struct LifeToken {};

// Base of everything a Ref can point to.
class Trackable {
public:
    Trackable() = default;
    // A copy is a new thing with a life of its own.
    Trackable(const Trackable&) : _token(std::make_shared<LifeToken>()) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    const std::shared_ptr<LifeToken>& LifeTokenOf() const { return _token; }

private:
    std::shared_ptr<LifeToken> _token = std::make_shared<LifeToken>();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target) {
        if (target) _token = static_cast<const Trackable*>(target)->LifeTokenOf();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _token.expired() ? nullptr : _ptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Ref(); }

private:
    T* _ptr = nullptr;
    std::weak_ptr<LifeToken> _token;
};

}  // namespace pn
