// What a browser test can see of the running game, as a player would through the canvas: the
// scene, whether it is paused, and each active object with its name, its label's text and
// whether it is a button, at its centre in canvas units (1080 x 1920 from the top-left
// corner, y down), with how canvas units map to the canvas element's pixels, and what the
// recent frames cost. The page reads
// it as JSON with Module.ccall("pn_probe", "string"); off the web nothing reads it.
#pragma once

namespace pn {

class Engine;
class Display;

// The run the probe shows; null stops it.
void ProbeInBrowser(Engine* engine, Display* display);
// What one frame's step and draw cost on the page's thread, for the probe's frame-cost
// figures (the mean and the median of the last 120 frames, in milliseconds).
void RecordFrameCost(double seconds);

}  // namespace pn
