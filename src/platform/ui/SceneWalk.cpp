// Draw-order traversal.
#include "platform/ui/SceneWalk.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace pn {

std::vector<GameObject*> RootsInDrawOrder(const Engine& engine) {
    // Inactive roots are left out before sorting, so hidden screens cost nothing here.
    // Sorting order read once per root; the sort is stable, so equal orders keep hierarchy order.
    std::vector<GameObject*> roots = engine.ActiveRootObjects();
    std::vector<std::pair<int, GameObject*>> ordered;
    ordered.reserve(roots.size());
    for (GameObject* root : roots) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        ordered.emplace_back(canvas && canvas->Enabled() ? canvas->sortingOrder : 0, root);
    }
    // A handful of roots (this runs on every pointer event): an insertion sort, stable and
    // without the buffer stable_sort takes; stable_sort where there are many.
    constexpr size_t kFewRoots = 32;
    if (ordered.size() <= kFewRoots) {
        for (size_t i = 1; i < ordered.size(); ++i)
            for (size_t j = i; j > 0 && ordered[j - 1].first > ordered[j].first; --j)
                std::swap(ordered[j - 1], ordered[j]);
    } else {
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (size_t i = 0; i < ordered.size(); ++i) roots[i] = ordered[i].second;
    return roots;
}

void WalkDrawOrder(const Engine& engine, const std::function<void(GameObject&)>& enter,
                   const std::function<void(GameObject&)>& leave) {
    for (GameObject* root : RootsInDrawOrder(engine)) WalkSubtree(*root, enter, leave);
}

}  // namespace pn
