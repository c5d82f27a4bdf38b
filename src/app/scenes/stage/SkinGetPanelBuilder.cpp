// The skin-get panel builder.
#include "app/scenes/stage/SkinGetPanelBuilder.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/SkinSceneArt.h"
#include "drawing/StageManager.h"
#include "platform/ui/SceneKit.h"
#include "platform/ui/UiTexts.h"

namespace pn {

// Builds the panel that presents a won skin: a dimming backdrop, a card with title and name, a
// sunburst behind the gift picture, and a button. The name starts empty and the gift image without
// a picture; both are passed by ref to the SkinGetPanel component, along with the button and
// sunburst images. The object is switched off once wired, and the stage manager and the caller get
// refs to the component.
SkinGetPanelParts BuildSkinGetPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& object = ui::AddFill(engine, "SkinGetPanel", &screen.screens);
    // The backdrop takes every tap while the panel is up.
    ui::AddTint(object, Palette::PanelDim, ui::Taps::Catch);
    ui::AddPicture(ui::AddChild(engine, "SkinGetCard", &object, {540, 960}, {900, 1160}),
                   skin_art::Card(900, 1160, "#FFFDF6", 70));
    ui::AddLabel(engine, "SkinGetTitle", &object, {540, 480}, {800, 120}, UiText("skin_get.title"),
                 TextStyle::Headline, Palette::Ink);
    Text& name = ui::AddLabel(engine, "SkinGetName", &object, {540, 590}, {800, 90}, "", TextStyle::Label,
                              Palette::Pen);
    // The sunburst and the gift share one centre and size. They cover y 660 to 1260, between the
    // name, which ends at 635, and the button, which starts at 1310.
    GameObject& disc = ui::AddChild(engine, "SkinGetSunburst", &object, {540, 960}, {600, 600});
    Image& discImage = ui::AddPicture(disc, skin_art::SunburstDisc());
    Image& raysImage = ui::AddPicture(ui::AddFill(engine, "SkinGetRays", &disc), skin_art::SunburstRays());
    GameObject& gift = ui::AddChild(engine, "SkinGetPicture", &object, {540, 960}, {600, 600});
    Image& giftImage = ui::AddPicture(gift, nullptr);
    Button& button = ui::AddButton(engine, "SkinGetButton", &object, {540, 1390}, {480, 160},
                                   game_art::Pill(480, 160, "#5BBF7A", "#3E9A5C"));
    ui::AddLabel(engine, "SkinGetLabel", &button.GetGameObject(), {240, 73}, {400, 110},
                 UiText("skin_get.use"), TextStyle::Label, Palette::OnButton);

    SkinGetPanel& panel = object.AddComponent<SkinGetPanel>();
    panel._getBtn = Ref<Button>(button);
    panel._skinImage = Ref<Image>(giftImage);
    panel._skinName = Ref<Text>(name);
    panel._sunburstDisc = Ref<Image>(discImage);
    panel._sunburstRays = Ref<Image>(raysImage);
    object.SetActive(false);
    screen.manager._skinGetPanel = Ref<SkinGetPanel>(panel);
    return {Ref<SkinGetPanel>(panel)};
}

}  // namespace pn
