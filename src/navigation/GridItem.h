// One cell of a recycling grid: a button with a caption, a check mark, a lock mark, a mark
// for the item to play next and a thumbnail picture. A locked item shows its lock and cannot
// be clicked.
#pragma once

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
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
    // Shown with a picture; the image it draws the picture with may sit on a child.
    Ref<GameObject> _thumbnail;
    Ref<Image> _thumbnailImage;
    // The list index the item shows; written by its owner.
    int Index = 0;

    void SetTitle(const std::string& title);
    const std::string& Title() const;
    // Shows the check mark when the item's stage has been cleared.
    void SetCheckState(bool isChecked);
    void SetLockState(bool isLocked);
    // Marks the item the player is to play next (the first one not cleared).
    void SetNextState(bool isNext);
    // Shows PICTURE as the thumbnail; null hides it.
    void SetThumbnail(PictureRef picture);
    bool HasThumbnail() const;
    bool IsChecked() const;
    bool IsLocked() const;
    bool IsNext() const;
};

}  // namespace pn
