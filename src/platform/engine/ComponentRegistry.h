// The engine's indexes of components, so per-frame work and lookups by type follow what
// is live instead of scanning every object. A component is "findable" while its object
// is active in the hierarchy and has not been asked to be destroyed; it is "updating"
// while it is findable, awake and enabled. The engine keeps both flags true to those
// rules at every change of activity, enabling, waking or destruction; this class only
// keeps the indexes in creation order (object creation, then place on the object).
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/OrderedIndex.h"

namespace pn {

class Component;

// A component's place in creation order: its object's creation number, then its index
// among the object's components (components are never removed one by one).
struct ComponentOrder {
    uint64_t object = 0;
    uint32_t index = 0;
    auto operator<=>(const ComponentOrder&) const = default;
};

class ComponentRegistry {
public:
    using Matcher = bool (*)(const Component&);

    void SetUpdating(const ComponentOrder& order, Component& component, bool updating);
    // The updating components in creation order, copied: steps may change the list.
    std::vector<Component*> Updating() const { return _updating.Values(); }
    size_t UpdatingCount() const { return _updating.Size(); }

    void SetFindable(const ComponentOrder& order, Component& component, bool findable);
    // The first findable component, in creation order, for which MATCHES holds; MATCHES
    // must stand for "is a QUERIED" (a dynamic_cast test), so it is the same for every
    // component of one exact type.
    Component* First(std::type_index queried, Matcher matches);
    // Every findable component for which MATCHES holds, in creation order.
    std::vector<Component*> All(std::type_index queried, Matcher matches);

private:
    // The findable components of one exact type. TESTED counts the queries (from the
    // start of _queries) this type has been matched against.
    struct Bucket {
        std::map<ComponentOrder, Component*> members;
        size_t tested = 0;
    };
    // A queried type and the buckets whose exact type is, or derives from, it. Invariant:
    // every bucket that has had a member since the query was first asked, and matches it,
    // is listed; an empty bucket is matched on its next member.
    struct Query {
        Matcher matches;
        std::vector<const Bucket*> buckets;
    };
    void MatchAgainstQueries(Bucket& bucket);
    const Query& QueryFor(std::type_index queried, Matcher matches);

    OrderedIndex<ComponentOrder, Component> _updating;
    std::unordered_map<std::type_index, Bucket> _buckets;  // node-based: Query keeps pointers
    std::unordered_map<std::type_index, size_t> _queryIndex;
    std::vector<Query> _queries;
};

}  // namespace pn
