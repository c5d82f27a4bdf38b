// The room panel.
#include "app/scenes/stage/RoomPanel.h"
#include "app/GameContent.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/RoomArt.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/StageManager.h"
#include "economy/content/RoomContent.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

using namespace stage_layout;

std::shared_ptr<const AnimatorController> BuyPulse() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState normal;
    normal.name = "Normal";
    normal.motion.length = 1.2f;
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        normal.motion.tracks.push_back({"", axis, {{{0, 1}, {0.6f, 1.07f}, {1.2f, 1}}}});
    controller->states.push_back(std::move(normal));
    return controller;
}

ParticleSystem& AddNewItemBurst(Engine& engine, GameObject& parent) {
    ParticleSystem& burst =
        Place(engine, "NewItemBurst", &parent, kCanvasSize / 2, {10, 10}).AddComponent<ParticleSystem>();
    burst.raycastTarget = false;
    burst.burstCount = 70;
    burst.spreadDegrees = 180;
    burst.speedMin = 350;
    burst.speedMax = 900;
    burst.gravity = 900;
    burst.lifetime = 1.4f;
    burst.pieceSize = {18, 18};
    burst.palette = {Color::FromHex(0xFFD45CFF), Color::FromHex(0xF49AA3FF), Color::FromHex(0x7FB7A8FF),
                     Color::FromHex(0xFFFFFFFF), Color::FromHex(0x6C9BD2FF)};
    return burst;
}

Image& AddPiece(Engine& engine, GameObject& layer, const RoomPiece& piece, const ContentFileRule& rule) {
    GameObject& object = Place(engine, piece.Name, &layer, piece.Center, piece.Size);
    return AddPicture(object, Picture::Load(piece.Picture, rule));
}

}  // namespace

RoomPanel BuildRoomPanel(StageScreen& screen) {
    if (screen.content.room.Empty()) return {};
    const RoomCatalog& content = screen.content.room;
    Engine& engine = screen.engine;
    RoomManager& room =
        Place(engine, "RoomManager", &screen.canvas, {0, 0}, {0, 0}).AddComponent<RoomManager>();

    Button& open = AddButton(engine, "RoomOpenButton", &screen.canvas, FromTop(105, 370), {140, 140},
                             game_art::Pill(140, 140, "#FFFFFF", "#D9CCE0"));
    AddPicture(Place(engine, "RoomIcon", &open.GetGameObject(), FromTop(105, 366), {92, 92}),
               room_art::House());
    GameObject& badge = Place(engine, "RoomBadge", &open.GetGameObject(), FromTop(161, 312), {56, 56});
    AddPicture(badge, room_art::Badge());
    open.GetGameObject().SetActive(false);  // until the player has progressed far enough

    // The room covers the stage screen and takes every tap while open.
    GameObject& panel = FullCanvas(engine, "RoomPanel", &screen.screens);
    const ContentFileRule pictureRule{screen.content.packDir, MAX_ROOM_PICTURE_BYTES};
    AddPicture(panel, Picture::Load(content.Background, pictureRule), true);
    GameObject& items = FullCanvas(engine, "RoomItems", &panel);
    for (const RoomItemModel& model : content.Items) {
        Image& item = AddPiece(engine, items, model, pictureRule);
        Place(engine, RoomManager::CRACKER_POS_NAME, &item.GetGameObject(), model.CrackerPos, {10, 10});
        room._roomItems.push_back(Ref<Image>(item));
    }
    for (const RoomDecorationModel& model : content.Decorations)
        room._visibles.push_back(
            {model.StartLevel, model.EndLevel,
             Ref<GameObject>(AddPiece(engine, items, model, pictureRule).GetGameObject())});
    ParticleSystem& burst = AddNewItemBurst(engine, panel);

    Button& close = AddButton(engine, "RoomCloseButton", &panel, FromTop(110, 150), {140, 140},
                              game_art::Pill(140, 140, "#FFFFFF", "#D9CCE0"));
    AddPicture(Place(engine, "RoomCloseIcon", &close.GetGameObject(), FromTop(110, 146), {80, 80}),
               room_art::BackArrow());
    GameObject& counter = Place(engine, "RoomCoinCounter", &panel, FromTop(912, 150), {280, 112});
    AddPicture(counter, game_art::Pill(280, 112, "#FFFFFF", "#D9CCE0"));
    AddPicture(Place(engine, "RoomCoinIcon", &counter, FromTop(822, 146), {80, 80}), game_art::Diamond());
    Text& coins =
        AddLabel(Place(engine, "RoomCoinText", &counter, FromTop(945, 146), {150, 90}), "0", 60, true, kInk);

    Button& buy = AddButton(engine, "BuyButton", &panel, FromTop(540, 1660), {600, 170},
                            game_art::Pill(600, 170, "#5BBF7A", "#3E9A5C"));
    GameObject& buyObject = buy.GetGameObject();
    AddLabel(Place(engine, "BuyLabel", &buyObject, FromTop(410, 1653), {240, 110}), UiText("room.buy"), 76,
             true, 0xFFFFFFFF);
    AddPicture(Place(engine, "BuyDiamond", &buyObject, FromTop(575, 1651), {70, 70}), game_art::Diamond());
    Text& price = AddLabel(Place(engine, "BuyPrice", &buyObject, FromTop(705, 1653), {220, 100}), "100", 64,
                           true, 0xFFFFFFFF);
    Animator& pulse = buyObject.AddComponent<Animator>();
    pulse.SetController(BuyPulse());
    panel.SetActive(false);

    room._roomOpenBtn = Ref<Button>(open);
    room._roomCloseBtn = Ref<Button>(close);
    room._roomPanel = Ref<GameObject>(panel);
    room._roomItemsPanel = Ref<GameObject>(items);
    room._buyBtn = Ref<Button>(buy);
    room._buyBtnAnim = Ref<Animator>(pulse);
    room._needCoinText = Ref<Text>(price);
    room._roomTotalCoin = Ref<Text>(coins);
    room._badge = Ref<GameObject>(badge);
    room._newItemEff = Ref<ParticleSystem>(burst);
    screen.manager._roomMng = Ref<RoomManager>(room);
    return {Ref<RoomManager>(room), Ref<Button>(open)};
}

}  // namespace pn
