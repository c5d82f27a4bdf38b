// The stage list panel.
#include "app/scenes/stage/StageListPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageListArt.h"
#include "drawing/StageManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

constexpr int kCard = 280;
constexpr float kGap = 40;
constexpr float kListWidth = 3 * (kCard + kGap);  // three cards to a row
constexpr float kListTop = 300;                   // picture y of the list's top edge
constexpr float kListBottom = 1880;

// The template every stage card is cloned from.
GridItem& BuildCardTemplate(Engine& engine, GameObject& content) {
    // The grid lays the cards out; the template only has their size.
    GameObject& card = ui::AddChild(engine, "StageItem", &content, {}, {kCard, kCard});
    Image& face = ui::AddPicture(card, stage_list_art::StageCard(kCard), ui::Taps::Catch);
    GridItem& item = card.AddComponent<GridItem>();
    item.targetGraphic = Ref<Graphic>(face);
    item.disabledColor = Color{0.86f, 0.84f, 0.88f, 0.55f};

    constexpr float kMiddle = kCard / 2.0f, kBadgeY = kMiddle + 62;
    GameObject& ring = ui::AddChild(engine, "NextRing", &card, {kMiddle, kMiddle}, {kCard + 16, kCard + 16});
    ui::AddPicture(ring, stage_list_art::NextRing(kCard + 16));
    Text& title = ui::AddLabel(engine, "Title", &card, {kMiddle, kMiddle - 34}, {kCard - 40, 100},
                               UiText("stage_list.day", {{"day", "1"}}), TextStyle::CardTitle, Palette::Ink);
    GameObject& lock = ui::AddPadlock(engine, "Lock", &card, {kMiddle, kBadgeY}, {88, 88}).GetGameObject();
    GameObject& check = ui::AddChild(engine, "Check", &card, {kMiddle, kBadgeY}, {92, 92});
    ui::AddPicture(check, stage_list_art::CheckBadge());

    item._title = Ref<Text>(title);
    item._check = Ref<GameObject>(check);
    item._lock = Ref<GameObject>(lock);
    item._next = Ref<GameObject>(ring);
    return item;
}

}  // namespace

StageListPanel BuildStageListPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    Button& open = ui::AddButton(engine, "StageListOpenButton", &screen.canvas, {110, 150}, {140, 112},
                                 game_art::Pill(140, 112, "#FFFFFF", "#D9CCE0"));
    ui::AddPicture(ui::AddChild(engine, "StageListIcon", &open.GetGameObject(), {70, 52}, {78, 78}),
                   stage_list_art::GridIcon());

    // The background takes every tap, so nothing of the stage beneath reacts.
    GameObject& listCanvas = ui::AddFill(engine, "StageListCanvas", &screen.screens);
    GameObject& background = ui::AddFill(engine, "StageListBg", &listCanvas);
    ui::AddTint(background, Palette::Paper, ui::Taps::Catch);
    ui::AddLabel(engine, "StageListTitle", &background, {540, 170}, {700, 120}, UiText("stage_list.title"),
                 TextStyle::Banner, Palette::Ink);
    Button& close = ui::AddCloseButton(engine, "StageListCloseButton", &background, {950, 170});

    // The view's pivot and the content's anchors and pivot sit at the top edge, so the
    // grid measures positions down from the top of the view.
    GameObject& view = ui::AddChild(engine, "StageListView", &listCanvas, {540, kListTop},
                                    {kListWidth, kListBottom - kListTop}, {0.5f, 1});
    ui::AddTint(view, Color::Clear(), ui::Taps::Catch);  // drags between the cards scroll too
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
