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
    // Children may be re-ordered by handlers; walk a snapshot.
    const std::vector<GameObject*> children = object.Children();
    for (GameObject* child : children) Walk(*child, enter, leave);
    leave(object);
}

}  // namespace

void WalkDrawOrder(const Engine& engine, const std::function<void(GameObject&)>& enter,
                   const std::function<void(GameObject&)>& leave) {
    std::vector<GameObject*> roots = engine.RootObjects();
    auto order = [](const GameObject* root) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        return canvas && canvas->Enabled() ? canvas->sortingOrder : 0;
    };
    std::stable_sort(roots.begin(), roots.end(),
                     [&](const GameObject* a, const GameObject* b) { return order(a) < order(b); });
    for (GameObject* root : roots) Walk(*root, enter, leave);
}

}  // namespace pn
