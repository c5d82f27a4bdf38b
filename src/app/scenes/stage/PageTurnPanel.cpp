// The page-turn panel: the book's pages, masks and shadows over the whole stage screen.
// Nothing on it takes a tap except the corner handle while a page turns, and that lies
// beneath the drawing surface, so a stroke on the new stage is never blocked by the sheet.
#include "app/scenes/stage/PageTurnPanel.h"

#include <cstdint>
#include <string>

#include "app/scenes/stage/DrawingSurfacePanel.h"
#include "app/scenes/stage/StagePanels.h"
#include "drawing/StageManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GradientStrip.h"
#include "platform/ui/SceneKit.h"

namespace pn {
namespace {

constexpr float kPageWidth = kCanvasSize.x;
constexpr float kPageHeight = kCanvasSize.y;

Image& Quiet(Image& image) {
    image.raycastTarget = false;
    return image;
}

BookPage& MakePage(Engine& engine, const char* name, GameObject& panel, Vec2 pivot, Color color) {
    GameObject& object = engine.CreateObject(name, &panel);
    object.Transform().Place({0.5f, 0}, {0, 0}, {kPageWidth, kPageHeight}, pivot);
    BookPage& page = object.AddComponent<BookPage>();
    page.Page = Ref<GameObject>(object);
    Image& image = Quiet(object.AddComponent<Image>());
    image.color = color;
    page.Image = Ref<Image>(image);
    return page;
}

GameObject& MakeMask(Engine& engine, const char* name, GameObject& panel) {
    GameObject& object = engine.CreateObject(name, &panel);
    object.AddComponent<RectMask2D>();
    return object;
}

constexpr uint32_t kPaper = 0xF7F1E6FF;
constexpr uint32_t kShadowInk = 0x3A2A1EFF;

enum class Edge { Left, Right };

// One strip along the vertical EDGE of PARENT, INSET from it.
Image& EdgeStrip(Engine& engine, const std::string& name, GameObject& parent, Edge edge, float inset,
                 float width) {
    const bool atRight = edge == Edge::Right;
    GameObject& strip = engine.CreateObject(name, &parent);
    RectTransform& t = strip.Transform();
    t.anchorMin = {atRight ? 1.0f : 0.0f, 0};
    t.anchorMax = {atRight ? 1.0f : 0.0f, 1};
    t.pivot = {atRight ? 1.0f : 0.0f, 0.5f};
    t.anchoredPosition = {atRight ? -inset : inset, 0};
    t.sizeDelta = {width, 0};
    return Quiet(strip.AddComponent<Image>());
}

// The fold's shading on the back of the sheet, WIDTH wide at PARENT's right edge and
// darkest there, in opaque tones of the paper blended smoothly (the change gathers by the
// fold). The shading paints all of its strip, so the paper is not filled beneath it.
void AddFoldShading(Engine& engine, GameObject& parent, float width, float darkest) {
    GameObject& shading = engine.CreateObject("ShadowRamp", &parent);
    RectTransform& area = shading.Transform();
    area.anchorMin = {1, 0};
    area.anchorMax = {1, 1};
    area.pivot = {1, 0.5f};
    // Longer than its parent either way, so the shading runs the whole fold however long
    // it is; the masks cut it to the sheet.
    area.sizeDelta = {width, 2 * kPageHeight};
    shading.AddComponent<Occluder>();
    const Color paper = Color::FromHex(kPaper);
    GradientStrip& ramp = shading.AddComponent<GradientStrip>();
    ramp.left = paper;
    ramp.right = Color::Lerp(paper, Color::FromHex(kShadowInk), darkest);
    ramp.exponent = 2;
    // The paper is cut at the fold as a plain fill; so is the shading's edge, to meet it.
    ramp.plainRightEdge = 4;
}

// The lifted sheet's shadow on the uncovered stage along the fold (PARENT's left edge):
// strips side by side, darkest by the fold. Kept narrow, as every pixel of it is blended.
void AddCastShadow(Engine& engine, GameObject& parent, float width, float darkest) {
    constexpr int kStrips = 1;
    GameObject& shadow = engine.CreateObject("NextPageShadow", &parent);
    shadow.Transform().Stretch();
    const float step = width / kStrips;
    for (int i = 0; i < kStrips; ++i) {
        const float strength = darkest * static_cast<float>(kStrips - i) / kStrips;
        EdgeStrip(engine, "NextPageShadowStrip", shadow, Edge::Left, step * static_cast<float>(i), step)
            .color = Color::FromHex(kShadowInk).WithAlpha(strength);
    }
}

}  // namespace

PageTurnPanel BuildPageTurnPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    // In front of the stage screen and its panels: the sheet lies over whatever opens while
    // it turns, as its corner handle does.
    GameObject& layer = engine.CreateObject("PageTurnCanvas");
    layer.Transform().Stretch();
    layer.AddComponent<Canvas>().sortingOrder = kPageTurnSortingOrder;
    // Shows the capture for the one frame between the set-up beneath and the page's layout.
    GameObject& coverObject = ui::AddFill(engine, "PageTurnCover", &layer);
    Image& cover = Quiet(coverObject.AddComponent<Image>());
    coverObject.AddComponent<Occluder>();  // an opaque read-back of the whole canvas
    coverObject.SetActive(false);

    // Two pages wide with the spine on the screen's left edge: the right page is the screen.
    GameObject& panel =
        ui::AddChild(engine, "PageTurnBook", &layer, {0, kCanvasSize.y / 2}, {2 * kPageWidth, kPageHeight});
    BookInfinity& book = panel.AddComponent<BookInfinity>();
    book.canvas = Ref<Canvas>(screen.canvas.GetComponent<Canvas>());
    book.BookPanel = Ref<GameObject>(panel);
    // The corner follows the pointer only while the player holds it (PageCornerGrab).
    book.interactable = false;
    book.LeftNext = Ref<BookPage>(MakePage(engine, "LeftNext", panel, {1, 0}, Color::Clear()));

    GameObject& nextClip = MakeMask(engine, "NextPageClip", panel);
    book.NextPageClip = Ref<GameObject>(nextClip);
    book.RightNext = Ref<BookPage>(MakePage(engine, "RightNext", panel, {0, 0}, Color::Clear()));
    // The lifted sheet's shadow on the uncovered stage, along the fold.
    AddCastShadow(engine, nextClip, 22, 0.32f);

    GameObject& clip = MakeMask(engine, "ClippingPlane", panel);
    book.ClippingPlane = Ref<GameObject>(clip);
    // The sheet's front (the captured stage) and back (paper) are opaque, so the stage
    // beneath is not drawn where they lie, nor the front where the back lies over it.
    BookPage& left = MakePage(engine, "Left", panel, {0, 0}, Color::White());
    left.GetGameObject().AddComponent<Occluder>();
    book.Left = Ref<BookPage>(left);
    // The back of the sheet: paper, with the fold's shading laid on it through its mask.
    BookPage& right = MakePage(engine, "Right", panel, {0, 0}, Color::FromHex(kPaper));
    right.GetGameObject().AddComponent<RectMask2D>();
    right.GetGameObject().AddComponent<Occluder>();
    book.Right = Ref<BookPage>(right);

    GameObject& shadow = engine.CreateObject("Shadow", &panel);
    shadow.Transform().Place({0.5f, 0.5f}, {0, 0}, {kPageWidth, kPageHeight}, {1, 0.35f});
    AddFoldShading(engine, shadow, 100, 0.45f);
    shadow.SetActive(false);
    book.Shadow = Ref<GameObject>(shadow);
    GameObject& shadowLtr = engine.CreateObject("ShadowLTR", &panel);
    shadowLtr.SetActive(false);
    book.ShadowLTR = Ref<GameObject>(shadowLtr);

    StageFlip& flip = panel.AddComponent<StageFlip>();
    flip.ControledBook = Ref<BookInfinity>(book);
    StagePageTurn& turn = panel.AddComponent<StagePageTurn>();
    turn.book = Ref<BookInfinity>(book);
    turn.flip = Ref<StageFlip>(flip);
    turn.cover = Ref<Image>(cover);

    GameObject& handle = engine.CreateObject("PageCorner", &screen.canvas);
    handle.Transform().Place({0, 0}, {-1000, -1000}, {1, 1});
    Image& handleImage = handle.AddComponent<Image>();
    handleImage.color = Color::Clear();
    handleImage.raycastTarget = false;
    PageCornerGrab& grab = handle.AddComponent<PageCornerGrab>();
    grab.book = Ref<BookInfinity>(book);
    grab.flip = Ref<StageFlip>(flip);
    grab.handle = Ref<Image>(handleImage);
    // Beneath the drawing surface: a stroke on the new stage always wins over the corner,
    // which is taken where the surface does not reach (the corner starts below it).
    if (const DrawingSurfacePanel* drawing = screen.Find<DrawingSurfacePanel>())
        if (const GameObject* surface = drawing->surface.Get();
            surface && surface->Parent() == &screen.canvas)
            handle.SetSiblingIndex(surface->SiblingIndex());

    screen.manager._pageTurn = Ref<StagePageTurn>(turn);
    return {Ref<BookInfinity>(book), Ref<StageFlip>(flip), Ref<StagePageTurn>(turn),
            Ref<PageCornerGrab>(grab)};
}

}  // namespace pn
