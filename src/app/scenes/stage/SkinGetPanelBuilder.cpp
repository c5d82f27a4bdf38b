// The skin-get panel builder.
#include "app/scenes/stage/SkinGetPanelBuilder.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/SkinSceneArt.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/StageManager.h"
#include "platform/ui/UiTexts.h"

namespace pn {

using namespace stage_layout;

SkinGetPanelParts BuildSkinGetPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& object = FullCanvas(engine, "SkinGetPanel", &screen.screens);
    // The backdrop takes every tap while the panel is up.
    AddPicture(object, nullptr, true).color = Color{0.16f, 0.11f, 0.22f, 0.6f};
    AddPicture(Place(engine, "SkinGetCard", &object, FromTop(540, 960), {900, 1160}),
               skin_art::Card(900, 1160, "#FFFDF6", 70));
    AddLabel(Place(engine, "SkinGetTitle", &object, FromTop(540, 480), {800, 120}), UiText("skin_get.title"),
             96, true, kInk);
    Text& name = AddLabel(Place(engine, "SkinGetName", &object, FromTop(540, 590), {800, 90}), "", 60, true,
                          0x8E6CC9FF);
    GameObject& gift = Place(engine, "SkinGetPicture", &object, FromTop(540, 960), {600, 600});
    Image& giftImage = AddPicture(gift, nullptr);
    Button& button = AddButton(engine, "SkinGetButton", &object, FromTop(540, 1390), {480, 160},
                               game_art::Pill(480, 160, "#5BBF7A", "#3E9A5C"));
    AddLabel(Place(engine, "SkinGetLabel", &button.GetGameObject(), FromTop(540, 1383), {400, 110}),
             UiText("skin_get.use"), 60, true, 0xFFFFFFFF);

    SkinGetPanel& panel = object.AddComponent<SkinGetPanel>();
    panel._getBtn = Ref<Button>(button);
    panel._skinImage = Ref<Image>(giftImage);
    panel._skinName = Ref<Text>(name);
    object.SetActive(false);
    screen.manager._skinGetPanel = Ref<SkinGetPanel>(panel);
    return {Ref<SkinGetPanel>(panel)};
}

}  // namespace pn
