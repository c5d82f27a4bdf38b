// The hierarchy in draw order: roots by canvas sorting order (then hierarchy order), each
// object before its children, children in order; inactive subtrees are skipped. Drawing
// and raycasting both walk it, so what is drawn on top is hit first.
#pragma once

#include <functional>

namespace pn {

class Engine;
class GameObject;

// ENTER runs for each active object in draw order; LEAVE after its children.
void WalkDrawOrder(const Engine& engine, const std::function<void(GameObject&)>& enter,
                   const std::function<void(GameObject&)>& leave);

}  // namespace pn
