// The stage list panel.
#include "app/scenes/stage/StageListPanel.h"

#include <memory>

#include "app/GameContent.h"
#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageListArt.h"
#include "app/scenes/stage/StageThumbnails.h"
#include "drawing/StageManager.h"
#include "drawing/content/ContentPack.h"
#include "platform/ads/AdOverlays.h"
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
// Rows fade out over this much at the view's top and bottom edges. The grid's padding is as deep,
// so at either end of the list its first or last row stands whole, clear of the fade.
constexpr int kFade = 64;
constexpr float kListTop = 256;  // picture y of the view's top edge, under the title
// The view ends above the banner at the bottom of the screen, so the last row is never under it.
constexpr float kListBottom = kCanvasSize.y - kBannerHeight - 10;
// A cleared card's thumbnail, and the backing that keeps its caption readable over it.
constexpr int kThumbnail = 224;
constexpr Vec2 kCaptionBacking{260, 80};

// A cover in the paper's colour over the rows at the view's top (AT_TOP) or bottom edge: solid at
// the edge and clearing inward, so a row passing the edge fades out rather than being cut. Plain
// strips of falling opacity, each a flat fill, blend the paper exactly (a rasterised gradient
// shifts its colour by a few levels, which shows as a band on the paper) and cost a frame almost
// nothing. They never take a tap.
void AddEdgeFade(Engine& engine, GameObject& view, bool atTop) {
    constexpr int kSteps = 16;
    constexpr float kStrip = static_cast<float>(kFade) / kSteps;
    const float edgeY = atTop ? 0 : kListBottom - kListTop;
    GameObject& fade = ui::AddChild(engine, atTop ? "StageListTopFade" : "StageListBottomFade", &view,
                                    {kListWidth / 2, atTop ? kFade / 2.0f : edgeY - kFade / 2.0f},
                                    {kListWidth, static_cast<float>(kFade)});
    for (int step = 0; step < kSteps; ++step) {
        const float fromEdge = (static_cast<float>(step) + 0.5f) * kStrip;
        const float y = atTop ? fromEdge : kFade - fromEdge;
        GameObject& strip = ui::AddChild(engine, "Strip", &fade, {kListWidth / 2, y}, {kListWidth, kStrip});
        ui::AddTint(strip, Palette::Paper.WithAlpha(1 - fromEdge / kFade));
    }
}

// The template every stage card is cloned from.
GridItem& BuildCardTemplate(Engine& engine, GameObject& content) {
    // The grid lays the cards out; the template only has their size.
    GameObject& card = ui::AddChild(engine, "StageItem", &content, {}, {kCard, kCard});
    Image& face = ui::AddPicture(card, stage_list_art::StageCard(kCard), ui::Taps::Catch);
    GridItem& item = card.AddComponent<GridItem>();
    item.targetGraphic = Ref<Graphic>(face);
    item.disabledColor = Color{0.86f, 0.84f, 0.88f, 0.55f};

    constexpr float kMiddle = kCard / 2.0f, kBadgeY = kMiddle + 62, kTitleY = kMiddle - 34;
    GameObject& thumbnail =
        ui::AddChild(engine, "Thumbnail", &card, {kMiddle, kMiddle - 3}, {kThumbnail, kThumbnail});
    Image& picture = ui::AddPicture(thumbnail, nullptr);
    picture.preserveAspect = true;
    constexpr float kThumbnailTop = kMiddle - 3 - kThumbnail / 2.0f;
    GameObject& backing = ui::AddChild(engine, "CaptionBacking", &thumbnail,
                                       {kThumbnail / 2.0f, kTitleY - kThumbnailTop}, kCaptionBacking);
    ui::AddPicture(backing, stage_list_art::CaptionBacking(static_cast<int>(kCaptionBacking.x),
                                                           static_cast<int>(kCaptionBacking.y)))
        .color = Color::White().WithAlpha(0.86f);
    thumbnail.SetActive(false);
    GameObject& ring = ui::AddChild(engine, "NextRing", &card, {kMiddle, kMiddle}, {kCard + 16, kCard + 16});
    ui::AddPicture(ring, stage_list_art::NextRing(kCard + 16));
    Text& title = ui::AddLabel(engine, "Title", &card, {kMiddle, kTitleY}, {kCard - 40, 100},
                               UiText("stage_list.day", {{"day", "1"}}), TextStyle::CardTitle, Palette::Ink);
    GameObject& lock = ui::AddPadlock(engine, "Lock", &card, {kMiddle, kBadgeY}, {88, 88}).GetGameObject();
    GameObject& check = ui::AddChild(engine, "Check", &card, {kMiddle, kBadgeY}, {92, 92});
    ui::AddPicture(check, stage_list_art::CheckBadge());

    item._title = Ref<Text>(title);
    item._check = Ref<GameObject>(check);
    item._lock = Ref<GameObject>(lock);
    item._next = Ref<GameObject>(ring);
    item._thumbnail = Ref<GameObject>(thumbnail);
    item._thumbnailImage = Ref<Image>(picture);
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
    layout.padding = {kGap / 2, kGap / 2, kFade, kFade};
    content.AddComponent<ContentSizeFitter>();
    grid.content = content;
    BuildCardTemplate(engine, content);
    AddEdgeFade(engine, view, true);
    AddEdgeFade(engine, view, false);

    StageListManager& manager = engine.CreateObject("StageListManager").AddComponent<StageListManager>();
    manager._stageList = Ref<InfiniteVerticalGridScroll>(grid);
    manager._stageBg = Ref<GameObject>(background);
    manager._stageListOpenBtn = Ref<Button>(open);
    manager._stageListCloseBtn = Ref<Button>(close);
    auto thumbnails = std::make_shared<StageThumbnails>(
        screen.content.stages, ContentFileRule{screen.content.packDir, MAX_PICTURE_BYTES});
    manager._thumbnailOf = [thumbnails](int index) { return thumbnails->ForListIndex(index); };
    background.SetActive(false);
    view.SetActive(false);

    screen.manager._stageList = Ref<StageListManager>(manager);
    return {Ref<StageListManager>(manager), Ref<InfiniteVerticalGridScroll>(grid)};
}

}  // namespace pn
