// Numbering of component types.
#include "platform/engine/ComponentType.h"

#include <typeindex>
#include <unordered_map>

namespace pn::component_type {

uint32_t NumberOf(const std::type_info& type) {
    // By address first; another copy of a type's record (from another library) is found
    // by name once and remembered under its own address too.
    static std::unordered_map<const std::type_info*, uint32_t> byAddress;
    static std::unordered_map<std::type_index, uint32_t> byName;
    if (auto it = byAddress.find(&type); it != byAddress.end()) return it->second;
    const auto [named, added] =
        byName.try_emplace(std::type_index(type), static_cast<uint32_t>(byName.size() + 1));
    byAddress.emplace(&type, named->second);
    return named->second;
}

}  // namespace pn::component_type
