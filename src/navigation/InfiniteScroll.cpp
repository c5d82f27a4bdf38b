// Recycling scroll: templates, the per-frame add-or-remove decision, one-item rows and
// the drag restart after a shift.
#include "navigation/InfiniteScroll.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace pn {
namespace {

bool IsLive(const GameObject* child) {
    return child->ActiveSelf() && !child->IsDestroyRequested();
}

}  // namespace

void InfiniteScroll::Awake() {
    ScrollRect::Awake();
    if (initOnAwake) Init();
}

void InfiniteScroll::Init() {
    GameObject* c = Content();
    if (!c) return;
    init = true;
    // The last active child becomes template 0: the templates are taken in pop order.
    std::vector<GameObject*> stack;
    for (GameObject* child : c->Children())
        if (IsLive(child)) stack.push_back(child);
    prefabItems.clear();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) prefabItems.emplace_back(*it);
    for (GameObject* child : stack) child->SetActive(false);
    if (prefabItems.empty()) {
        Log::Error("InfiniteScroll: the content has no active child to copy items from");
        return;
    }
    const float view = GetDimension(t().Size());
    // Each pass adds one row's extent whether or not an item was made, so the loop ends
    // even once the list is exhausted; a row extent of zero could never fill the view.
    for (float total = 0; total < view;) {
        const float size = GetSize(NewItemAtEnd());
        if (!(size > 0)) {
            // Every frame would add another row: the scroll stays a plain scroll view.
            Log::Error("InfiniteScroll: the row height is not above 0, so the view cannot be filled");
            init = false;
            return;
        }
        total += size;
    }
}

std::vector<GameObject*> InfiniteScroll::CurrentItems() const {
    std::vector<GameObject*> items;
    if (GameObject* c = Content())
        for (GameObject* child : c->Children())
            if (IsLive(child)) items.push_back(child);
    return items;
}

void InfiniteScroll::Update() {
    ScrollRect::Update();
    GameObject* c = Content();
    if (!init || !c || prefabItems.empty()) return;
    const float view = GetDimension(t().Size());
    const float contentSize = GetDimension(c->Transform().Size());
    const float position = GetDimension(c->Transform().LocalPosition()) * static_cast<float>(OneOrMinusOne());
    // One row added or one removal pass a frame, so a fast fling fills in row by row.
    if (view > contentSize - position)
        NewItemAtEnd();
    else if (position < view * 0.5f)
        NewItemAtStart();
    else
        RemoveItems();
}

void InfiniteScroll::MoveContent(Vec2 by) {
    ShiftContent(by);
    dragOffset += by;
}

GameObject* InfiniteScroll::InstantiateNextItem(int itemType) {
    GameObject* c = Content();
    const GameObject* source = prefabItems[static_cast<size_t>(itemType)].Get();
    if (!c || !source) return nullptr;
    GameObject& clone = GetEngine().Instantiate(*source, c);
    clone.SetName(source->Name());
    clone.SetAsLastSibling();
    clone.SetActive(true);
    return &clone;
}

GameObject* InfiniteScroll::NewItemAtEnd() {
    GameObject* item = InstantiateNextItem(itemTypeEnd);
    Add(itemTypeEnd);
    return item;
}

GameObject* InfiniteScroll::NewItemAtStart() {
    Subtract(itemTypeStart);
    GameObject* item = InstantiateNextItem(itemTypeStart);
    if (!item) return nullptr;
    item->SetSiblingIndex(0);
    MoveContent(GetVector(GetSize(item)));
    return item;
}

void InfiniteScroll::RemoveItems() {
    const float view = GetDimension(t().Size());
    for (GameObject* child : CurrentItems()) {
        const float size = GetSize(child);
        if (GetPos(*child) > view) {
            child->Destroy();
            MoveContent(GetVector(-size));
            Add(itemTypeStart);
        } else if (GetPos(*child) < -(view + size)) {
            child->Destroy();
            Subtract(itemTypeEnd);
        }
    }
}

void InfiniteScroll::Add(int& i) {
    i = i + 1;
    if (i == TemplateCount()) i = 0;
}

void InfiniteScroll::Subtract(int& i) {
    const bool wasZero = i == 0;
    i = i - 1;
    if (wasZero) i = TemplateCount() - 1;
}

void InfiniteScroll::OnBeginDrag(PointerEventData& event) {
    dragOffset = {};
    ScrollRect::OnBeginDrag(event);
}

void InfiniteScroll::OnDrag(PointerEventData& event) {
    if (Vec2::Dot(dragOffset, dragOffset) >= 1e-10f) {
        // The content moved under the drag: take its new place as the drag's origin.
        ScrollRect::OnEndDrag(event);
        OnBeginDrag(event);
        dragOffset = {};
    }
    ScrollRect::OnDrag(event);
}

}  // namespace pn
