// Building a screen out of scene objects. Every object is placed inside its parent: AT is
// where its pivot (the centre unless told) sits, measured from the parent's top-left corner
// in canvas units with y down, as a picture is drawn. A panel then moves as one, and the
// numbers of a child read against its own panel. An object with no parent sits on the canvas.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Picture.h"
#include "platform/ui/Looks.h"

namespace pn {

class Button;
class Engine;
class GameObject;
class Image;
class Text;

namespace ui {

inline constexpr Vec2 kCentre{0.5f, 0.5f};

// Whether a picture takes the taps that land on it or lets them through to what is beneath.
enum class Taps { PassThrough, Catch };

// A new object of SIZE under PARENT, its PIVOT at AT inside the parent.
GameObject& AddChild(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                     Vec2 pivot = kCentre);
// A new object of SIZE under PARENT with its PIVOT on the world point WORLD (y up), for what
// is authored in world coordinates: a stage's pieces, points and areas.
GameObject& AddChildAtWorld(Engine& engine, const std::string& name, GameObject* parent, Vec2 world,
                            Vec2 size, Vec2 pivot = kCentre);
// A new object that covers its parent (the canvas when PARENT is null) and follows its size.
GameObject& AddFill(Engine& engine, const std::string& name, GameObject* parent);

// A picture on OBJECT; PassThrough leaves the object out of the raycast.
Image& AddPicture(GameObject& object, PictureRef picture, Taps taps = Taps::PassThrough);
// A plain rectangle of COLOR on OBJECT.
Image& AddTint(GameObject& object, Color color, Taps taps = Taps::PassThrough);
// TEXT on OBJECT in STYLE and COLOR, centred in its rectangle.
Text& AddLabel(GameObject& object, std::string text, TextStyle style, Color color);
// A new object under PARENT showing TEXT, in one call.
Text& AddLabel(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
               std::string text, TextStyle style, Color color);
// A button whose face is the picture FACE.
Button& AddButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                  PictureRef face);

}  // namespace ui
}  // namespace pn
