// The current display's viewport and frame read-back.
#include "platform/render/Screen.h"

namespace pn {
namespace {
// Forwards viewport and capture requests to two process-wide callbacks, replaced together by
// Attach; while a callback is empty, as before the first Attach, its request returns null.
std::function<const CanvasViewport*()> g_viewport;
std::function<PictureRef()> g_capture;
}  // namespace

const CanvasViewport* Screen::Viewport() {
    return g_viewport ? g_viewport() : nullptr;
}

PictureRef Screen::CaptureFrame() {
    return g_capture ? g_capture() : nullptr;
}

void Screen::Attach(std::function<const CanvasViewport*()> viewport, std::function<PictureRef()> capture) {
    g_viewport = std::move(viewport);
    g_capture = std::move(capture);
}

}  // namespace pn
