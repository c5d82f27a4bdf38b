// An image widget: a picture stretched over the rectangle and tinted by the colour, or a
// plain rectangle of the colour when it has no picture.
#pragma once

#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace pn {

class Image : public Copyable<Image, Graphic> {
public:
    PictureRef sprite;
    // Keeps the picture's proportions, centred in the rectangle.
    bool preserveAspect = false;

    void SetSprite(PictureRef picture) { sprite = std::move(picture); }
    // Sizes the rectangle to the picture's own size.
    void SetNativeSize();

protected:
    void DrawShape(Renderer& renderer, Vec2 offset, Color color) override;
};

}  // namespace pn
