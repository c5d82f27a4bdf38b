// Bind(this, &T::Method) is a callback that calls the method only while its object lives:
// it holds a Ref, so a listener, timed call or completion that outlives the object does
// nothing. Arguments given to Bind come first; the caller's follow, and are dropped when the
// method takes none of them (a click's Unit, an ad event's unit id).
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/Handle.h"

namespace pn {

template <class T, class Method, class... Bound>
auto Bind(T* target, Method method, Bound... bound) {
    return [target = Ref<T>(target), method, bound = std::make_tuple(std::move(bound)...)](auto&&... args) {
        T* object = target.Get();
        if (!object) return;
        std::apply(
            [&](const auto&... fixed) {
                if constexpr (std::is_invocable_v<Method, T&, decltype(fixed)..., decltype(args)...>)
                    std::invoke(method, *object, fixed..., std::forward<decltype(args)>(args)...);
                else
                    std::invoke(method, *object, fixed...);
            },
            bound);
    };
}

}  // namespace pn
