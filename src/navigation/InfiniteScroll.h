// A scroll view for a long list that keeps alive only the items near the view. Items are
// cloned from templates as they come into reach and destroyed as they move far out of it;
// whenever items are added or removed before the view the content is shifted by their
// extent, so what the player sees does not jump, and a drag in progress is restarted so
// the scroll view takes the shifted content as its new origin.
//
// This is the axis-free part: templates, the per-frame decision, one-item rows and the
// drag handling. A subclass says what the scroll axis is and how items are added and
// removed (InfiniteVerticalGridScroll). Main thread only.
#pragma once

#include <vector>

#include "platform/ui/ScrollRect.h"

namespace pn {

class InfiniteScroll : public ScrollRect {
public:
    // Runs Init when the component is created (a scene value).
    bool initOnAwake = false;

    // Takes the content's active children as templates and creates the first items.
    void Init();
    bool IsInitialised() const { return init; }
    // The live items: the content's active children, in child order.
    std::vector<GameObject*> CurrentItems() const;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    // Copies are not meaningful for a scroll that owns clones of its templates.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

protected:
    virtual float GetSize(GameObject* item) const = 0;
    virtual float GetDimension(Vec2 vector) const = 0;
    virtual Vec2 GetVector(float value) const = 0;
    virtual float GetPos(const GameObject& item) const = 0;
    virtual int OneOrMinusOne() const = 0;
    virtual void RemoveItems();
    virtual GameObject* NewItemAtStart();
    virtual GameObject* NewItemAtEnd();
    virtual GameObject* InstantiateNextItem(int itemType);
    virtual void Subtract(int& i);
    virtual void Add(int& i);

    void Awake() override;
    void Update() override;

    // The view's rectangle.
    RectTransform& t() const { return GetTransform(); }
    GameObject* Content() const { return content.Get(); }
    // Shifts the content by BY and remembers the shift for the drag in progress.
    void MoveContent(Vec2 by);
    int TemplateCount() const { return static_cast<int>(prefabItems.size()); }

    std::vector<Ref<GameObject>> prefabItems;
    int itemTypeStart = 0;
    int itemTypeEnd = 0;
    // Sum of the shifts since the current drag began or was restarted; only whether it is
    // zero matters.
    Vec2 dragOffset{};

private:
    bool init = false;
};

}  // namespace pn
