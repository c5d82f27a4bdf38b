// Draws the whole scene in draw order: each active object's enabled graphics, then its
// children, clipped by RectMask2D ancestors (a turned mask clips to its turned shape).
#pragma once

#include "platform/render/Color.h"

namespace pn {

class Engine;
class Renderer;

void RenderScene(const Engine& engine, Renderer& renderer, Color background);

}  // namespace pn
