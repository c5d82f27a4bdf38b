// Canvas: on a root object, its sorting order places the whole tree in front of (higher)
// or behind (lower) other roots; roots without one sort as 0, in hierarchy order.
// RectMask2D: clips its children's drawing and hits to its rectangle, turned with it.
// Occluder: says that the object, with its children, paints every pixel of its rectangle
// (turned with it, cut to the masks above it) opaquely, so what is drawn before it in the
// frame may leave those pixels out. It changes no pixel of the frame, only its cost; an
// object that does not paint all of its rectangle must not carry one.
#pragma once

#include "platform/engine/Component.h"

namespace pn {

class Canvas : public Copyable<Canvas> {
public:
    int sortingOrder = 0;
    // Output pixels per canvas unit of the current display (1 when there is none).
    static float ScaleFactor();
};

class RectMask2D : public Copyable<RectMask2D> {};

class Occluder : public Copyable<Occluder> {};

}  // namespace pn
