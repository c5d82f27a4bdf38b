// A list of handlers called in the order they were added.
#pragma once

#include <functional>
#include <vector>

namespace pn {

template <class... Args>
class CallbackList {
public:
    void AddListener(std::function<void(Args...)> handler) { _handlers.push_back(std::move(handler)); }
    void RemoveAllListeners() { _handlers.clear(); }
    size_t Count() const { return _handlers.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _handlers;  // handlers may add handlers
        for (const auto& handler : snapshot) handler(args...);
    }

private:
    std::vector<std::function<void(Args...)>> _handlers;
};

}  // namespace pn
