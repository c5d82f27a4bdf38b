// One cell of a recycling grid: a button with a caption, a check mark, a lock mark and a
// mark for the item to play next. A locked item shows its lock and cannot be clicked.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pn {

class GridItem final : public Button {
public:
    GridItem() = default;
    GridItem(const GridItem&) = default;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridItem>(*this); }
    void RemapReferences(const CloneMap& map) override;

    // Scene values.
    Ref<Text> _title;
    Ref<GameObject> _check;
    Ref<GameObject> _lock;
    Ref<GameObject> _next;
    // The list index the item shows; written by its owner.
    int Index = 0;

    void SetTitle(const std::string& title);
    const std::string& Title() const;
    // Shows the check mark when the item's stage has been cleared.
    void SetCheckState(bool isChecked);
    void SetLockState(bool isLocked);
    // Marks the item the player is to play next (the first one not cleared).
    void SetNextState(bool isNext);
    bool IsChecked() const;
    bool IsLocked() const;
    bool IsNext() const;
};

}  // namespace pn
