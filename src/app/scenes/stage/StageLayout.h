// Placement helpers the stage screen's panels share: picture coordinates (y down) to the
// world (y up), objects placed by their world centre, pictures and buttons with their look.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Picture.h"

namespace pn {

class Button;
class Engine;
class GameObject;
class Image;

namespace stage_layout {

inline constexpr uint32_t kInk = 0x4E3D58FF;

// Picture coordinates (y down) to world (y up).
Vec2 FromTop(float x, float y);

// A new object under PARENT with its PIVOT at WORLD_CENTER.
GameObject& Place(Engine& engine, const std::string& name, GameObject* parent, Vec2 worldCenter, Vec2 size,
                  Vec2 pivot = {0.5f, 0.5f});
// A new object covering the whole canvas.
GameObject& FullCanvas(Engine& engine, const std::string& name, GameObject* parent);
Image& AddPicture(GameObject& object, PictureRef picture, bool raycast = false);
// A button whose face is the picture FACE.
Button& AddButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                  PictureRef face);

// A full-canvas backdrop under PARENT that dims the screen and takes every tap, so nothing
// beneath a dialog reacts while it is up.
GameObject& AddDialogBackdrop(Engine& engine, const std::string& name, GameObject* parent);
// A dialog's card of SIZE centred on the canvas, a little below the middle.
GameObject& AddDialogCard(Engine& engine, const std::string& name, GameObject& parent, Vec2 size,
                          bool raycast = false);

}  // namespace stage_layout
}  // namespace pn
