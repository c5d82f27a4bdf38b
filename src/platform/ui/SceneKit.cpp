// Scene building: objects placed inside their parents.
#include "platform/ui/SceneKit.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pn::ui {

// Builds UI objects under a parent and puts widgets on them. One group of functions creates and
// places an object, another adds an image or a label to a given object, and the rest chain the
// two. Positions inside a parent count right and down from its top-left corner, so {10, 20} is
// placed at {10, -20}.
GameObject& AddChild(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                     Vec2 pivot) {
    GameObject& object = engine.CreateObject(name, parent);
    // Anchored at the parent's top-left corner; the canvas runs with y up, so AT's y turns down.
    object.Transform().Place({0, 1}, {at.x, -at.y}, size, pivot);
    return object;
}

GameObject& AddChildAtWorld(Engine& engine, const std::string& name, GameObject* parent, Vec2 world,
                            Vec2 size, Vec2 pivot) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Place(kCentre, {}, size, pivot);
    // Comes after Place, which sets the size and pivot with a zero offset from the parent's
    // centre; the world point then decides where the object ends up.
    object.Transform().SetWorldPosition(world);
    return object;
}

GameObject& AddFill(Engine& engine, const std::string& name, GameObject* parent) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Stretch();
    return object;
}

Image& AddPicture(GameObject& object, PictureRef picture, Taps taps) {
    Image& image = object.AddComponent<Image>();
    image.sprite = std::move(picture);
    // Without Catch the picture is not a raycast target.
    image.raycastTarget = taps == Taps::Catch;
    return image;
}

Image& AddTint(GameObject& object, Color color, Taps taps) {
    // With no picture the image fills its rectangle with the plain colour.
    Image& image = AddPicture(object, nullptr, taps);
    image.color = color;
    return image;
}

Text& AddLabel(GameObject& object, std::string text, TextStyle style, Color color) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = style.size;
    label.bold = style.bold;
    label.color = color;
    return label;
}

Text& AddLabel(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
               std::string text, TextStyle style, Color color) {
    return AddLabel(AddChild(engine, name, parent, at, size), std::move(text), style, color);
}

Button& AddButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                  PictureRef face) {
    GameObject& object = AddChild(engine, name, parent, at, size);
    // The face has to catch taps, because pointer events reach a handler through the widget under
    // the pointer; the button sits on that same object.
    Image& image = AddPicture(object, std::move(face), Taps::Catch);
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(image);
    return button;
}

}  // namespace pn::ui
