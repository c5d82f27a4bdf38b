// A value that notifies its changes: assigning an equal value notifies nothing, and a new
// subscriber receives the current value at once.
#pragma once

#include "platform/reactive/Observable.h"

namespace pn {

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : _value(std::move(initial)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _value; }
    void SetValue(const T& value) {
        if (value == _value) return;
        _value = value;
        _changed.OnNext(_value);
    }

    Subscription Subscribe(typename Observable<T>::Observer onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

    Observable<T> AsObservable() const {
        const ReactiveProperty* self = this;
        Observable<T> changes = _changed.AsObservable();
        return Observable<T>([self, changes](typename Observable<T>::Observer observer) {
            observer(self->_value);
            return changes.Subscribe(std::move(observer));
        });
    }

private:
    T _value{};
    Subject<T> _changed;
};

}  // namespace pn
