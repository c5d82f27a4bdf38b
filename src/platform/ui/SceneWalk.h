// The hierarchy in draw order: roots by canvas sorting order (then hierarchy order), each
// object before its children, children in order; inactive subtrees are skipped. Drawing
// and raycasting both walk it, so what is drawn on top is hit first.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"

namespace pn {

class Engine;

// The active roots in draw order.
std::vector<GameObject*> RootsInDrawOrder(const Engine& engine);

// ENTER runs for OBJECT and each active object below it in draw order; LEAVE after its
// children. A template, so a walk that runs per pointer event pays no call through a
// std::function per object.
template <class Enter, class Leave>
void WalkSubtree(GameObject& object, Enter& enter, Leave& leave) {
    if (!object.ActiveSelf()) return;
    enter(object);
    // Indexes, not iterators: nothing that runs during a walk should add children, but if
    // something does, the walk stays within the list.
    const std::vector<GameObject*>& children = object.Children();
    for (size_t i = 0; i < children.size(); ++i) WalkSubtree(*children[i], enter, leave);
    leave(object);
}

// ENTER runs for each active object in draw order; LEAVE after its children.
void WalkDrawOrder(const Engine& engine, const std::function<void(GameObject&)>& enter,
                   const std::function<void(GameObject&)>& leave);

}  // namespace pn
