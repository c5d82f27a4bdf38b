// Index upkeep for the update list and the lookups by type.
#include "platform/engine/ComponentRegistry.h"

#include <typeinfo>

#include "platform/engine/Component.h"

namespace pn {

// Sorts findable components into buckets by exact type and remembers, for each type asked about,
// which buckets answer it. SetFindable fills and empties the buckets, QueryFor adds a query on its
// first use, and both lead to MatchAgainstQueries, which links the two sides. First and All then
// read just the linked buckets. A bucket stays in the map when its last member goes, so the
// pointers held by queries remain good.
void ComponentRegistry::SetUpdating(const ComponentOrder& order, Component& component, bool updating) {
    if (updating)
        _updating.Insert(order, &component);
    else
        _updating.Erase(order);
}

void ComponentRegistry::SetFindable(const ComponentOrder& order, Component& component, bool findable) {
    const std::type_index type(typeid(component));
    if (!findable) {
        if (auto it = _buckets.find(type); it != _buckets.end()) it->second.members.erase(order);
        return;
    }
    Bucket& bucket = _buckets[type];
    bucket.members.emplace(order, &component);
    if (bucket.tested < _queries.size()) MatchAgainstQueries(bucket);
}

void ComponentRegistry::MatchAgainstQueries(Bucket& bucket) {
    // One member answers for the whole bucket, as they share one exact type. The bucket must not
    // be empty, which both callers see to.
    const Component& sample = *bucket.members.begin()->second;
    // Resumes where the last match ended, so no query lists a bucket twice: with tested at 2 and
    // five queries, indexes 2, 3 and 4 are tried.
    for (; bucket.tested < _queries.size(); ++bucket.tested) {
        Query& query = _queries[bucket.tested];
        if (query.matches(sample)) query.buckets.push_back(&bucket);
    }
}

const ComponentRegistry::Query& ComponentRegistry::QueryFor(std::type_index queried, Matcher matches) {
    auto [slot, added] = _queryIndex.try_emplace(queried, _queries.size());
    if (added) {
        _queries.push_back({matches, {}});
        // Types seen before this query: match the ones with a member now, the rest later.
        for (auto& [type, bucket] : _buckets)
            if (!bucket.members.empty()) MatchAgainstQueries(bucket);
    }
    return _queries[slot->second];
}

std::vector<Component*> ComponentRegistry::All(std::type_index queried, Matcher matches) {
    std::map<ComponentOrder, Component*> found;
    for (const Bucket* bucket : QueryFor(queried, matches).buckets)
        found.insert(bucket->members.begin(), bucket->members.end());
    std::vector<Component*> all;
    all.reserve(found.size());
    for (const auto& [order, component] : found) all.push_back(component);
    return all;
}

Component* ComponentRegistry::First(std::type_index queried, Matcher matches) {
    const Query& query = QueryFor(queried, matches);
    const std::pair<const ComponentOrder, Component*>* first = nullptr;
    for (const Bucket* bucket : query.buckets) {
        if (bucket->members.empty()) continue;
        const auto& candidate = *bucket->members.begin();
        if (!first || candidate.first < first->first) first = &candidate;
    }
    return first ? first->second : nullptr;
}

}  // namespace pn
