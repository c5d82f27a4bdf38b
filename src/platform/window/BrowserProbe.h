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
// What one frame cost on the page's thread: the engine's step (with the scene's drawing) and
// the present, for the probe's figures (median and mean of the last 120 frames, in ms).
void RecordFrameCost(double stepSeconds, double presentSeconds);

}  // namespace pn
