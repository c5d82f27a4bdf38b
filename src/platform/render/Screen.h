// The screen the canvas is shown on, for code that must not know which display runs it:
// the current viewport (scale factor, output size) and reading back the finished frame.
#pragma once

#include <functional>

#include "platform/render/CanvasViewport.h"
#include "platform/render/Picture.h"

namespace pn {

class Screen {
public:
    // Null when no display is attached.
    static const CanvasViewport* Viewport();
    // The frame as finished so far (call at the end of a frame to get the complete screen);
    // null without a display.
    static PictureRef CaptureFrame();

    // Set by the display that shows the canvas; cleared with nullptrs.
    static void Attach(std::function<const CanvasViewport*()> viewport, std::function<PictureRef()> capture);
};

}  // namespace pn
