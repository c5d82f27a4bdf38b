// A set of pointers kept in key order, made for the engine's indexes: adding in rising
// key order (the usual case: things are made in creation order) is a push, removing is a
// binary search that leaves a hole, and reading sorts in late additions and drops the
// holes once. Reading is as cheap as walking a vector, which a frame does every time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace pn {

template <class Key, class T>
class OrderedIndex {
public:
    // KEY must not be present already.
    void Insert(const Key& key, T* value) {
        if (_late.empty() && (_sorted.empty() || _sorted.back().first < key))
            _sorted.emplace_back(key, value);
        else
            _late.emplace_back(key, value);
        ++_size;
    }

    // Does nothing when KEY is absent.
    void Erase(const Key& key) {
        if (_late.size() > kLateScanLimit) Normalize();
        auto it = std::lower_bound(_sorted.begin(), _sorted.end(), key,
                                   [](const Entry& entry, const Key& k) { return entry.first < k; });
        if (it != _sorted.end() && !(key < it->first) && it->second) {
            it->second = nullptr;
            ++_holes;
            --_size;
            return;
        }
        auto late = std::find_if(_late.begin(), _late.end(), [&](const Entry& entry) {
            return !(entry.first < key || key < entry.first);
        });
        if (late == _late.end()) return;
        *late = _late.back();
        _late.pop_back();
        --_size;
    }

    size_t Size() const { return _size; }

    // Calls VISIT with each value in key order. VISIT must not change this index.
    template <class F>
    void ForEach(F&& visit) const {
        Normalize();
        for (const Entry& entry : _sorted) visit(entry.second);
    }

    // The first value in key order for which PREDICATE holds, or null.
    template <class F>
    T* FindFirst(F&& predicate) const {
        Normalize();
        for (const Entry& entry : _sorted)
            if (predicate(*entry.second)) return entry.second;
        return nullptr;
    }

    std::vector<T*> Values() const {
        std::vector<T*> values;
        values.reserve(_size);
        ForEach([&](T* value) { values.push_back(value); });
        return values;
    }

private:
    using Entry = std::pair<Key, T*>;
    // Past this many late additions, removing sorts them in first, so a removal never
    // scans a long list.
    static constexpr size_t kLateScanLimit = 32;

    void Normalize() const {
        if (_holes > 0) {
            std::erase_if(_sorted, [](const Entry& entry) { return entry.second == nullptr; });
            _holes = 0;
        }
        if (_late.empty()) return;
        const auto byKey = [](const Entry& a, const Entry& b) { return a.first < b.first; };
        std::sort(_late.begin(), _late.end(), byKey);
        const auto middle = static_cast<std::ptrdiff_t>(_sorted.size());
        _sorted.insert(_sorted.end(), _late.begin(), _late.end());
        std::inplace_merge(_sorted.begin(), _sorted.begin() + middle, _sorted.end(), byKey);
        _late.clear();
    }

    // Reading tidies the storage without changing what the index holds.
    mutable std::vector<Entry> _sorted;  // in key order; removed entries are null holes
    mutable std::vector<Entry> _late;    // additions below the last sorted key, any order
    mutable size_t _holes = 0;
    size_t _size = 0;
};

}  // namespace pn
