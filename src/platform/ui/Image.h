// An image widget: a picture stretched over the rectangle and tinted by the colour, or a
// plain rectangle of the colour when it has no picture. Its material's "_Flip" (when set)
// turns the image away like a page: at 1 it is whole, at -1 gone, in between the part
// left of a soft curl edge is shown.
#pragma once

#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Material.h"

namespace pn {

class Image : public Copyable<Image, Graphic> {
public:
    PictureRef sprite;
    // Keeps the picture's proportions, centred in the rectangle.
    bool preserveAspect = false;
    Material material;
    static constexpr const char* kFlipParameter = "_Flip";

    void SetSprite(PictureRef picture) { sprite = std::move(picture); }
    // Sizes the rectangle to the picture's own size.
    void SetNativeSize();

protected:
    void DrawShape(Renderer& renderer, Vec2 offset, Color color) override;
    int CoverOwnShape(Renderer& renderer, Color color) override;

private:
    // The rectangle the picture or fill is drawn in (the picture's shape kept when asked).
    Rect ShapeRect() const;
    void DrawFlipped(Renderer& renderer, const Affine2& localToWorld, const Rect& rect, const Quad& world,
                     Color color);
};

}  // namespace pn
