// Type tests on components without dynamic_cast's name comparisons. Whenever the type it
// meets is not the one asked for, dynamic_cast compares the two types' names (the game's
// shared libraries do not merge their type records), one string comparison for each class
// on the way up: on a raycast or an event's walk up the hierarchy that was most of the
// cost. Instead every component type gets a small number once, and whether a component of
// one exact type is a T is settled by one dynamic_cast the first time the pair meets and
// then read from a table. Main thread only, as the engine is.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace pn::component_type {

// TYPE's number, from 1: the same for every type_info object naming the same type.
uint32_t NumberOf(const std::type_info& type);

template <class T>
uint32_t Number() {
    static const uint32_t number = NumberOf(typeid(T));
    return number;
}

// Whether components of each exact type (by number) are a T, as far as known.
enum class IsA : uint8_t { Unknown, Yes, No };
template <class T>
struct Answers {
    static inline std::vector<IsA> byExactType;
};

}  // namespace pn::component_type
