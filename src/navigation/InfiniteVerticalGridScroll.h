// A vertical recycling grid of MaxCount numbered items, several to a row: only the rows
// near the view are alive. Every item it creates is reported with its list index through
// OnCreatedNewItem, and its owner fills the item in.
//
// Scene set-up it relies on: the view's pivot and the content's anchors and pivot at the
// top, so positions are measured down from the view's top edge; the content carries a
// GridLayoutGroup and a ContentSizeFitter (its height follows its rows); one active child
// of the content is the item template when Init runs.
#pragma once

#include "navigation/InfiniteScroll.h"
#include "platform/reactive/Signal.h"
#include "platform/ui/GridLayoutGroup.h"

namespace pn {

class InfiniteVerticalGridScroll : public InfiniteScroll {
public:
    // Items in the list; list indexes run from 0 to MaxCount - 1.
    int MaxCount = 100;
    // List index of the first live item.
    int startViewIndex = 0;
    // List index the next item added at the end gets (one past the last live item).
    int endViewIndex = 0;
    // Fires for every item created, after it is attached and active, with its list index.
    Sink<int, GameObject*> OnCreatedNewItem() const { return _createdNewItem.AsSink(); }

    // Items per row: the content's width over (cell width + spacing), truncated.
    int GetHorizontalhorizontalCount() const;

protected:
    float GetSize(GameObject* item) const override;
    float GetDimension(Vec2 vector) const override { return vector.y; }
    Vec2 GetVector(float value) const override { return {0, value}; }
    float GetPos(const GameObject& item) const override;
    int OneOrMinusOne() const override { return 1; }
    void RemoveItems() override;
    GameObject* NewItemAtStart() override;
    GameObject* NewItemAtEnd() override;
    void Subtract(int& i) override;
    void Add(int& i) override;

    void SubtractOnRemove(int& i) { InfiniteScroll::Subtract(i); }
    void AddOnRemove(int& i) { InfiniteScroll::Add(i); }

private:
    GridLayoutGroup* Grid() const;
    void ComputeHorizontalCountIfNeed();

    mutable Ref<GridLayoutGroup> grid;
    int horizontalCount = 0;  // 0 until known
    Signal<int, GameObject*> _createdNewItem;
};

}  // namespace pn
