// A list that notifies each element added.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/reactive/Observable.h"

namespace pn {

// Keeps a list that grows only through Add, which appends the element and then publishes its index
// and value through a Subject. Observers get later additions only; existing elements are read from
// the list itself.
template <class T>
struct CollectionAddEvent {
    size_t index;
    T value;
};

template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    void Add(const T& value) {
        _items.push_back(value);
        // Published after the append, so an observer already finds the element in the list: adding
        // to two elements reports index 2 with Count() at 3.
        _added.OnNext({_items.size() - 1, value});
    }
    Observable<CollectionAddEvent<T>> ObserveAdd() const { return _added.AsObservable(); }

    size_t Count() const { return _items.size(); }
    const T& operator[](size_t i) const { return _items[i]; }
    bool Contains(const T& value) const {
        return std::find(_items.begin(), _items.end(), value) != _items.end();
    }
    const std::vector<T>& Items() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<T> _items;
    Subject<CollectionAddEvent<T>> _added;
};

}  // namespace pn
