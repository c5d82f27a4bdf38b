// The colour of the window's bars beside or above and below the canvas while a scene shows
// it: a scene whose edges are one tone (a stage's sky and ground) carries it out to the
// window's edge instead of ending in black. Without one in the scene the bars are black.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Picture.h"

namespace pn {

class LetterboxTone final : public Component {
public:
    Color color = Color::Black();
    // One pixel wide, stretched over the bars beside the canvas (their colour row by row);
    // null for the colour there too.
    PictureRef sides;
};

// The tones along a picture's edges, for the bars around it: COLOR the commonest colour of its
// outermost pixels, opaque; SIDES its left and right edges, row by row the mean of the two, as
// a picture one pixel wide. Black and null for a picture that cannot be drawn.
struct EdgeTones {
    Color color = Color::Black();
    PictureRef sides;
};
EdgeTones EdgeTonesOf(const Picture& picture);

}  // namespace pn
