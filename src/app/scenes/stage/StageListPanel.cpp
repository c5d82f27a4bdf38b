// The stage list panel.
#include "app/scenes/stage/StageListPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageLayout.h"
#include "app/scenes/stage/StageListArt.h"
#include "drawing/StageManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

using namespace stage_layout;

constexpr int kCard = 280;
constexpr float kGap = 40;
constexpr float kListWidth = 3 * (kCard + kGap);  // three cards to a row
constexpr float kListTop = 300;                   // picture y of the list's top edge
constexpr float kListBottom = 1880;

// A child of ITEM placed by its offset from the item's centre (y up).
GameObject& InCard(Engine& engine, const std::string& name, GameObject& item, Vec2 offset, Vec2 size) {
    GameObject& child = engine.CreateObject(name, &item);
    child.Transform().Place({0.5f, 0.5f}, offset, size);
    return child;
}

// The template every stage card is cloned from.
GridItem& BuildCardTemplate(Engine& engine, GameObject& content) {
    GameObject& card = engine.CreateObject("StageItem", &content);
    card.Transform().Place({0, 1}, {}, {kCard, kCard});
    Image& face = AddPicture(card, stage_list_art::StageCard(kCard), true);
    GridItem& item = card.AddComponent<GridItem>();
    item.targetGraphic = Ref<Graphic>(face);
    item.disabledColor = Color{0.86f, 0.84f, 0.88f, 0.55f};

    GameObject& ring = InCard(engine, "NextRing", card, {}, {kCard + 16, kCard + 16});
    AddPicture(ring, stage_list_art::NextRing(kCard + 16));
    Text& title = AddLabel(InCard(engine, "Title", card, {0, 34}, {kCard - 40, 100}),
                           UiText("stage_list.day", {{"day", "1"}}), 64, true, kInk);
    GameObject& lock = InCard(engine, "Lock", card, {0, -62}, {72, 80});
    AddPicture(lock, stage_list_art::Padlock());
    GameObject& check = InCard(engine, "Check", card, {0, -62}, {92, 92});
    AddPicture(check, stage_list_art::CheckBadge());

    item._title = Ref<Text>(title);
    item._check = Ref<GameObject>(check);
    item._lock = Ref<GameObject>(lock);
    item._next = Ref<GameObject>(ring);
    return item;
}

}  // namespace

StageListPanel BuildStageListPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    Button& open = AddButton(engine, "StageListOpenButton", &screen.canvas, FromTop(110, 150), {140, 112},
                             game_art::Pill(140, 112, "#FFFFFF", "#D9CCE0"));
    AddPicture(Place(engine, "StageListIcon", &open.GetGameObject(), FromTop(110, 146), {78, 78}),
               stage_list_art::GridIcon());

    // The background takes every tap, so nothing of the stage beneath reacts.
    GameObject& listCanvas = engine.CreateObject("StageListCanvas", &screen.screens);
    listCanvas.Transform().Stretch();
    GameObject& background = FullCanvas(engine, "StageListBg", &listCanvas);
    Image& backdrop = background.AddComponent<Image>();
    backdrop.color = Color::FromHex(0xF6F0E8FF);
    backdrop.raycastTarget = true;
    AddLabel(Place(engine, "StageListTitle", &background, FromTop(540, 170), {700, 120}),
             UiText("stage_list.title"), 84, true, kInk);
    Button& close = AddButton(engine, "StageListCloseButton", &background, FromTop(950, 170), {120, 120},
                              stage_list_art::CloseCross());

    // The view's pivot and the content's anchors and pivot sit at the top edge, so the
    // grid measures positions down from the top of the view.
    GameObject& view = Place(engine, "StageListView", &listCanvas, FromTop(540, kListTop),
                             {kListWidth, kListBottom - kListTop}, {0.5f, 1});
    Image& viewArea = view.AddComponent<Image>();
    viewArea.color = Color::Clear();
    viewArea.raycastTarget = true;  // drags between the cards scroll too
    view.AddComponent<RectMask2D>();
    auto& grid = view.AddComponent<InfiniteVerticalGridScroll>();
    grid.initOnAwake = true;
    GameObject& content = engine.CreateObject("StageListContent", &view);
    content.Transform().Place({0.5f, 1}, {}, {kListWidth, 0}, {0.5f, 1});
    GridLayoutGroup& layout = content.AddComponent<GridLayoutGroup>();
    layout.cellSize = {kCard, kCard};
    layout.spacing = {kGap, kGap};
    layout.padding = {kGap / 2, kGap / 2, kGap / 2, kGap / 2};
    content.AddComponent<ContentSizeFitter>();
    grid.content = content;
    BuildCardTemplate(engine, content);

    StageListManager& manager = engine.CreateObject("StageListManager").AddComponent<StageListManager>();
    manager._stageList = Ref<InfiniteVerticalGridScroll>(grid);
    manager._stageBg = Ref<GameObject>(background);
    manager._stageListOpenBtn = Ref<Button>(open);
    manager._stageListCloseBtn = Ref<Button>(close);
    background.SetActive(false);
    view.SetActive(false);

    screen.manager._stageList = Ref<StageListManager>(manager);
    return {Ref<StageListManager>(manager), Ref<InfiniteVerticalGridScroll>(grid)};
}

}  // namespace pn
