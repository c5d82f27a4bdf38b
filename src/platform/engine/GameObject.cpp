// Scene objects: hierarchy and activation bookkeeping; the engine runs the steps.
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace pn {

// Keeps an object's place in the tree, its activation state and its components, and hands the
// running of lifecycle steps to the engine. Parent pointers and child lists mirror each other, so
// SetParent updates both sides. SetActive and SetParent compare ActiveInHierarchy before and after
// their change, and call ActivateTree or DeactivateTree just when the result flips. TrackRoot is
// called before that, once the new state is in place.
GameObject::GameObject(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    _engine->TrackRoot(*this);
    const bool nowActive = ActiveInHierarchy();
    // Under an inactive ancestor the flag changes but the effective state stays false, so neither
    // tree call is made.
    if (wasActive == nowActive) return;
    if (nowActive)
        _engine->ActivateTree(*this);
    else
        _engine->DeactivateTree(*this);
}

void GameObject::SetParent(GameObject* parent) {
    // Refusing the object itself and its descendants keeps the parent chain free of loops, which
    // the upward walks need in order to end. A null parent is accepted and makes this object a
    // root.
    if (parent == _parent || parent == this || (parent && parent->IsDescendantOf(*this))) return;
    const bool wasActive = ActiveInHierarchy();
    if (_parent) _parent->RemoveChild(this);
    _parent = parent;
    // The object joins as the last sibling, whatever its index was under the old parent.
    if (_parent) _parent->_children.push_back(this);
    _engine->TrackRoot(*this);
    const bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            _engine->ActivateTree(*this);
        else
            _engine->DeactivateTree(*this);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (!worldPositionStays) {
        SetParent(parent);
        return;
    }
    RectTransform& t = _transform;
    // These values depend on the parent chain, so they are read before it changes.
    const Vec2 position = t.WorldPosition();
    const float rotation = t.WorldRotation();
    const Vec2 scale = t.WorldScale();
    const Vec2 size = t.Size();
    SetParent(parent);
    if (_parent != parent) return;  // refused (a loop); nothing moved
    const RectTransform* parentTransform = parent ? &parent->Transform() : nullptr;
    const Vec2 parentScale = parentTransform ? parentTransform->WorldScale() : Vec2{1, 1};
    t.rotation = rotation - (parentTransform ? parentTransform->WorldRotation() : 0.0f);
    // Dividing by the parent's world scale cancels it: world scale 2 under a parent of 4 gives a
    // local 0.5. On a zero axis the world value is stored as it is, which avoids dividing by zero.
    t.scale = {parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
               parentScale.y != 0 ? scale.y / parentScale.y : scale.y};
    // Size and position are solved against the current parent's rectangle and matrix, so both
    // calls must follow the reparenting.
    t.SetSize(size);
    t.SetWorldPosition(position);
}

void GameObject::RemoveChild(GameObject* child) {
    std::erase(_children, child);
}

int GameObject::SiblingIndex() const {
    if (!_parent) {
        const auto roots = _engine->RootObjects();
        return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!_parent) return;  // roots keep creation order
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The range is taken after the removal, so the index means the final place: moving A to 2 in
    // A, B, C leaves B, C, and inserting at 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling() {
    // The count is one too high once this object is taken out; the clamp in SetSiblingIndex brings
    // it down to the end.
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

GameObject* GameObject::FindChild(std::string_view path) const {
    // An empty path skips the loop and returns this object itself. Among children with the same
    // name the first in sibling order is followed, without trying the others if the rest of the
    // path fails.
    const GameObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->_children)
            if (child->_name == head) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<GameObject*>(current);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.NoteExactType();
    added._owner = this;
    added._index = static_cast<uint32_t>(_components.size());
    _components.push_back(std::move(component));
    _engine->TrackComponent(added);
    if (!_creationPending && ActiveInHierarchy() && !_destroyRequested) _engine->Awaken(added);
}

void GameObject::Destroy() {
    if (!_destroyRequested) _engine->RequestDestroy(*this);
}

}  // namespace pn
