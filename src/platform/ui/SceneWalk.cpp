// Draw-order traversal.
#include "platform/ui/SceneWalk.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace pn {
namespace {

void Walk(GameObject& object, const std::function<void(GameObject&)>& enter,
          const std::function<void(GameObject&)>& leave) {
    if (!object.ActiveSelf()) return;
    enter(object);
    // Indexes, not iterators: nothing that runs during a walk should add children, but if
    // something does, the walk stays within the list.
    const std::vector<GameObject*>& children = object.Children();
    for (size_t i = 0; i < children.size(); ++i) Walk(*children[i], enter, leave);
    leave(object);
}

}  // namespace

void WalkDrawOrder(const Engine& engine, const std::function<void(GameObject&)>& enter,
                   const std::function<void(GameObject&)>& leave) {
    // Inactive roots are left out before sorting, so hidden screens cost nothing here.
    // Sorting order read once per root; the sort is stable, so equal orders keep hierarchy order.
    std::vector<std::pair<int, GameObject*>> roots;
    for (GameObject* root : engine.ActiveRootObjects()) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        roots.emplace_back(canvas && canvas->Enabled() ? canvas->sortingOrder : 0, root);
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, root] : roots) Walk(*root, enter, leave);
}

}  // namespace pn
