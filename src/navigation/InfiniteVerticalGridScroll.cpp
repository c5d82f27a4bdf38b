// The vertical grid's geometry, its row-at-a-time adding at both ends, and its removal
// pass, which keeps the view indexes in step with the live items.
#include "navigation/InfiniteVerticalGridScroll.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace pn {

GridLayoutGroup* InfiniteVerticalGridScroll::Grid() const {
    if (!grid)
        if (GameObject* c = Content()) grid = Ref<GridLayoutGroup>(c->GetComponent<GridLayoutGroup>());
    return grid.Get();
}

int InfiniteVerticalGridScroll::GetHorizontalhorizontalCount() const {
    const GridLayoutGroup* g = Grid();
    if (!g) return 0;
    const float step = g->cellSize.x + g->spacing.x;
    if (!(step > 0)) return 0;
    return static_cast<int>(std::trunc(g->GetTransform().Size().x / step));
}

void InfiniteVerticalGridScroll::ComputeHorizontalCountIfNeed() {
    if (horizontalCount == 0) horizontalCount = GetHorizontalhorizontalCount();
}

float InfiniteVerticalGridScroll::GetSize(GameObject*) const {
    const GridLayoutGroup* g = Grid();
    return g ? g->cellSize.y + g->spacing.y : 0;
}

float InfiniteVerticalGridScroll::GetPos(const GameObject& item) const {
    const GameObject* c = Content();
    return item.Transform().LocalPosition().y + (c ? c->Transform().LocalPosition().y : 0);
}

GameObject* InfiniteVerticalGridScroll::NewItemAtEnd() {
    ComputeHorizontalCountIfNeed();
    if (horizontalCount < 1) return nullptr;
    GameObject* last = nullptr;
    for (int created = 0; created < horizontalCount && endViewIndex <= MaxCount - 1; ++created) {
        GameObject* item = InstantiateNextItem(itemTypeEnd);
        if (item) {
            last = item;
            _createdNewItem.Fire(endViewIndex, item);
        }
        Add(itemTypeEnd);
    }
    return last;
}

GameObject* InfiniteVerticalGridScroll::NewItemAtStart() {
    ComputeHorizontalCountIfNeed();
    if (horizontalCount < 1 || startViewIndex < 1) return nullptr;
    GameObject* last = nullptr;
    // A row gets its items from the highest index down, each put in front, so they stand
    // in ascending order.
    int created = 0;
    do {
        Subtract(itemTypeStart);
        GameObject* item = InstantiateNextItem(itemTypeStart);
        ++created;
        if (!item) continue;
        item->SetSiblingIndex(0);
        _createdNewItem.Fire(startViewIndex, item);
        last = item;
    } while (created < horizontalCount && startViewIndex >= 1);
    MoveContent(GetVector(GetSize(last)));
    return last;
}

void InfiniteVerticalGridScroll::RemoveItems() {
    ComputeHorizontalCountIfNeed();
    if (horizontalCount < 1) return;
    const float view = GetDimension(t().Size());
    const float row = GetSize(nullptr);
    int n = 0;  // rank among the live items visited, removed or not
    for (GameObject* child : CurrentItems()) {
        const float pos = GetPos(*child);
        if (pos > view) {
            child->Destroy();
            // The row's last item takes the whole row's height out from above the view.
            if (n % horizontalCount == horizontalCount - 1) MoveContent(GetVector(-row));
            AddOnRemove(itemTypeStart);
            startViewIndex += 1;
        } else if (pos < -(view + row)) {
            child->Destroy();
            SubtractOnRemove(itemTypeEnd);
            endViewIndex -= 1;
        }
        n += 1;
    }
}

void InfiniteVerticalGridScroll::Add(int& i) {
    InfiniteScroll::Add(i);
    endViewIndex += 1;
}

void InfiniteVerticalGridScroll::Subtract(int& i) {
    InfiniteScroll::Subtract(i);
    startViewIndex -= 1;
}

}  // namespace pn
