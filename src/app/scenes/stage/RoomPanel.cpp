// The room panel.
#include "app/scenes/stage/RoomPanel.h"
#include "app/GameContent.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/RoomArt.h"
#include "drawing/StageManager.h"
#include "economy/content/RoomContent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

// Builds the room feature: an open button on the stage canvas and a full-screen panel with the
// background, the content pieces, a burst, a coin counter and a buy button. BuildRoomPanel creates
// the objects, using small helpers for the pieces, the burst and the buy button's pulse, then
// passes refs to RoomManager and that manager to the stage manager. No click handlers are attached
// here. Content pieces are placed in world coordinates, while the controls use positions measured
// from their parent's top left corner. Both the open button and the panel start inactive.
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
    ParticleSystem& burst = ui::AddChild(engine, "NewItemBurst", &parent, kCanvasSize / 2, {10, 10})
                                .AddComponent<ParticleSystem>();
    // The burst must not take taps meant for the room's buttons.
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

// Items and decorations both go through here as a RoomPiece. Its centre is a world position, hence
// AddChildAtWorld; the rule carries the pack directory and the size limit for the file.
Image& AddPiece(Engine& engine, GameObject& layer, const RoomPiece& piece, const ContentFileRule& rule) {
    GameObject& object = ui::AddChildAtWorld(engine, piece.Name, &layer, piece.Center, piece.Size);
    return ui::AddPicture(object, Picture::Load(piece.Picture, rule));
}

}  // namespace

RoomPanel BuildRoomPanel(StageScreen& screen) {
    // Leaves before any object exists, so a pack without a room gets no open button, both refs in
    // the result stay unset and the stage manager's _roomMng is not assigned.
    if (screen.content.room.Empty()) return {};
    const RoomCatalog& content = screen.content.room;
    Engine& engine = screen.engine;
    // The manager has its own object under the canvas, outside the panel, so switching the panel
    // off does not switch the manager off.
    RoomManager& room = engine.CreateObject("RoomManager", &screen.canvas).AddComponent<RoomManager>();

    Button& open = ui::AddButton(engine, "RoomOpenButton", &screen.canvas, {105, 370}, {140, 140},
                                 game_art::Pill(140, 140, "#FFFFFF", "#D9CCE0"));
    ui::AddPicture(ui::AddChild(engine, "RoomIcon", &open.GetGameObject(), {70, 66}, {92, 92}),
                   room_art::House());
    // Hangs over the button's top right corner: 126 + 28 reaches x = 154 on a 140 wide button, and
    // 12 - 28 starts 16 above its top.
    GameObject& badge = ui::AddChild(engine, "RoomBadge", &open.GetGameObject(), {126, 12}, {56, 56});
    ui::AddPicture(badge, room_art::Badge());
    open.GetGameObject().SetActive(false);  // until the player has progressed far enough

    // The room covers the stage screen and takes every tap while open.
    GameObject& panel = ui::AddFill(engine, "RoomPanel", &screen.screens);
    const ContentFileRule pictureRule{screen.content.packDir, MAX_ROOM_PICTURE_BYTES};
    ui::AddPicture(panel, Picture::Load(content.Background, pictureRule), ui::Taps::Catch);
    GameObject& items = ui::AddFill(engine, "RoomItems", &panel);
    for (const RoomItemModel& model : content.Items) {
        Image& item = AddPiece(engine, items, model, pictureRule);
        // An empty marker without a picture, at a world position although it is a child of the
        // item. It is named by RoomManager's own constant, so the two stay in step.
        ui::AddChildAtWorld(engine, RoomManager::CRACKER_POS_NAME, &item.GetGameObject(), model.CrackerPos,
                            {10, 10});
        // Filled in the order of content.Items, so an index means the same item in both lists.
        room._roomItems.push_back(Ref<Image>(item));
    }
    // Decorations share the items' layer but go into a separate list, each with its start and end
    // level.
    for (const RoomDecorationModel& model : content.Decorations)
        room._visibles.push_back(
            {model.StartLevel, model.EndLevel,
             Ref<GameObject>(AddPiece(engine, items, model, pictureRule).GetGameObject())});
    ParticleSystem& burst = AddNewItemBurst(engine, panel);

    Button& close = ui::AddCloseButton(engine, "RoomCloseButton", &panel, {110, 150});
    Text& coins = *AddCoinCounter(engine, "Room", panel).count;

    Button& buy = ui::AddButton(engine, "BuyButton", &panel, {540, 1660}, {600, 170},
                                game_art::Pill(600, 170, "#5BBF7A", "#3E9A5C"));
    // Not affordable: a calm grey face, not a see-through tint of the green one.
    buy.disabledFace = game_art::Pill(600, 170, "#BDB6C4", "#A39BAC");
    buy.disabledColor = Color::White();
    GameObject& buyObject = buy.GetGameObject();
    // What the button buys, then its price: [item] Buy ◆ 300.
    Image& buyItem =
        ui::AddPicture(ui::AddChild(engine, "BuyItem", &buyObject, {90, 76}, {110, 110}), nullptr);
    buyItem.preserveAspect = true;
    ui::AddLabel(engine, "BuyLabel", &buyObject, {245, 78}, {180, 110}, UiText("room.buy"),
                 TextStyle::MainButton, Palette::OnButton);
    ui::AddPicture(ui::AddChild(engine, "BuyDiamond", &buyObject, {375, 76}, {70, 70}), game_art::Diamond());
    Text& price = ui::AddLabel(engine, "BuyPrice", &buyObject, {490, 78}, {170, 100}, "100",
                               TextStyle::CardTitle, Palette::OnButton);
    Animator& pulse = buyObject.AddComponent<Animator>();
    pulse.SetController(BuyPulse());
    // Done after the panel's children are built; the open button is not among them, as it hangs on
    // the canvas.
    panel.SetActive(false);

    room._roomOpenBtn = Ref<Button>(open);
    room._roomCloseBtn = Ref<Button>(close);
    room._roomPanel = Ref<GameObject>(panel);
    room._roomItemsPanel = Ref<GameObject>(items);
    room._buyBtn = Ref<Button>(buy);
    room._buyBtnAnim = Ref<Animator>(pulse);
    room._needCoinText = Ref<Text>(price);
    room._buyItemPicture = Ref<Image>(buyItem);
    room._roomTotalCoin = Ref<Text>(coins);
    room._badge = Ref<GameObject>(badge);
    room._newItemEff = Ref<ParticleSystem>(burst);
    screen.manager._roomMng = Ref<RoomManager>(room);
    return {Ref<RoomManager>(room), Ref<Button>(open)};
}

}  // namespace pn
