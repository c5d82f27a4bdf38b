// Placement helpers of the stage screen.
#include "app/scenes/stage/StageLayout.h"

#include "app/scenes/GameSceneArt.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace pn::stage_layout {

// Turns picture coordinates into world positions and builds interface objects at them. Object
// creation runs through Place, which FullCanvas, AddButton and the dialog helpers build on, while
// AddPicture gives an existing object its look. Positions are world positions whatever the parent,
// so a child is placed with the same FromTop coordinates as its parent.
Vec2 FromTop(float x, float y) {
    return {x, kCanvasSize.y - y};
}

GameObject& Place(Engine& engine, const std::string& name, GameObject* parent, Vec2 worldCenter, Vec2 size,
                  Vec2 pivot) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Place({0.5f, 0.5f}, {}, size, pivot);
    // Must follow the parenting and the pivot above: it moves the pivot to the world point,
    // replacing the zero offset just given.
    object.Transform().SetWorldPosition(worldCenter);
    return object;
}

GameObject& FullCanvas(Engine& engine, const std::string& name, GameObject* parent) {
    return Place(engine, name, parent, kCanvasSize / 2, kCanvasSize);
}

Image& AddPicture(GameObject& object, PictureRef picture, bool raycast) {
    Image& image = object.AddComponent<Image>();
    image.sprite = std::move(picture);
    image.raycastTarget = raycast;
    return image;
}

Button& AddButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                  PictureRef face) {
    GameObject& object = Place(engine, name, parent, at, size);
    Image& image = AddPicture(object, std::move(face), true);
    Button& button = object.AddComponent<Button>();
    // The face is both the tap area, through its raycast flag, and the graphic the button drives.
    button.targetGraphic = Ref<Graphic>(image);
    return button;
}

GameObject& AddDialogBackdrop(Engine& engine, const std::string& name, GameObject* parent) {
    GameObject& backdrop = FullCanvas(engine, name, parent);
    Image& dim = backdrop.AddComponent<Image>();
    // The colour is RRGGBBAA, so the last byte, 0x80, makes the dimming about half opaque.
    dim.color = Color::FromHex(0x2A203380);
    dim.raycastTarget = true;
    return backdrop;
}

GameObject& AddDialogCard(Engine& engine, const std::string& name, GameObject& parent, Vec2 size,
                          bool raycast) {
    GameObject& card = Place(engine, name, &parent, FromTop(540, 930), size);
    AddPicture(
        card,
        game_art::RoundedBox(static_cast<int>(size.x), static_cast<int>(size.y), "#FFFDF8", "#E6DCCF", 48),
        raycast);
    return card;
}

}  // namespace pn::stage_layout
