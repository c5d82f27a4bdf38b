// CachedLayer: on an object, draws the object with its children as one picture for as long
// as nothing they draw changes. Each frame the scene renderer records what the subtree
// would draw and compares it with the frame before: the same two frames in a row, it is
// composed once into a layer (on an offscreen frame) and from then on that layer is drawn in
// its place; any change of a picture, colour, tint, text, place, size, clip or object shown
// draws the subtree as it is that frame and drops the layer. For a still screen of many
// see-through parts, drawn where blending costs (the headless software frame); elsewhere,
// and while an outer layer records, it draws as if it were not there.
#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Renderer.h"

namespace pn {

class CachedLayer : public Copyable<CachedLayer> {
public:
    // Kept by the scene renderer from frame to frame.
    DrawList drawn;      // what the subtree drew last frame
    DrawList recording;  // what it draws this frame (kept for its room)
    Layer layer;         // what DRAWN paints, when composed is set
    bool composed = false;

protected:
    // Hidden, it lets its pixels go; shown again, it is composed anew once still.
    void OnDisable() override {
        drawn.Clear();
        recording.Clear();
        layer = {};
        composed = false;
    }
};

}  // namespace pn
