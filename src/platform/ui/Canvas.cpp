// The canvas scale factor comes from the display currently showing the canvas.
#include "platform/ui/Canvas.h"

#include "platform/render/Screen.h"

namespace pn {

float Canvas::ScaleFactor() {
    return Screen::Viewport() ? Screen::Viewport()->Scale() : 1.0f;
}

}  // namespace pn
