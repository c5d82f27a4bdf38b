// The page-turn panel: the book's pages, masks and shadows over the whole stage screen.
// Nothing on it takes a tap except the corner handle while a page turns, and that lies
// beneath the drawing surface, so a stroke on the new stage is never blocked by the sheet.
#include "app/scenes/stage/PageTurnPanel.h"

#include <string>

#include "app/scenes/stage/DrawingSurfacePanel.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/StageManager.h"
#include "platform/ui/Canvas.h"

namespace pn {
namespace {

using namespace stage_layout;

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

// A shadow along one vertical edge of PARENT (its right edge, or its left), darkest at
// the edge: strips of one see-through colour laid over each other, each narrower than
// the last, so the darkness steps up toward the edge like a soft ramp.
void AddEdgeShadow(Engine& engine, const char* name, GameObject& parent, float width, bool atRight,
                   float darkest) {
    constexpr int kStrips = 7;
    GameObject& shadow = engine.CreateObject(name, &parent);
    shadow.Transform().Stretch();
    for (int i = 0; i < kStrips; ++i) {
        GameObject& strip = engine.CreateObject(std::string(name) + "Strip", &shadow);
        RectTransform& t = strip.Transform();
        t.anchorMin = {atRight ? 1.0f : 0.0f, 0};
        t.anchorMax = {atRight ? 1.0f : 0.0f, 1};
        t.pivot = {atRight ? 1.0f : 0.0f, 0.5f};
        t.anchoredPosition = {};
        t.sizeDelta = {width * static_cast<float>(kStrips - i) / kStrips, 0};
        Quiet(strip.AddComponent<Image>()).color = Color::FromHex(0x3A2A1EFF).WithAlpha(darkest / kStrips);
    }
}

}  // namespace

PageTurnPanel BuildPageTurnPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    // Shows the capture for the one frame between the set-up beneath and the page's layout.
    GameObject& coverObject = FullCanvas(engine, "PageTurnCover", &screen.canvas);
    Image& cover = Quiet(coverObject.AddComponent<Image>());
    coverObject.SetActive(false);

    // Two pages wide with the spine on the screen's left edge: the right page is the screen.
    GameObject& panel =
        Place(engine, "PageTurnBook", &screen.canvas, {0, kCanvasSize.y / 2}, {2 * kPageWidth, kPageHeight});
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
    AddEdgeShadow(engine, "NextPageShadow", nextClip, 60, false, 0.30f);

    GameObject& clip = MakeMask(engine, "ClippingPlane", panel);
    book.ClippingPlane = Ref<GameObject>(clip);
    book.Left = Ref<BookPage>(MakePage(engine, "Left", panel, {0, 0}, Color::White()));
    // The back of the sheet: paper, with the fold's shading laid on it through its mask.
    BookPage& right = MakePage(engine, "Right", panel, {0, 0}, Color::FromHex(0xF7F1E6FF));
    right.GetGameObject().AddComponent<RectMask2D>();
    book.Right = Ref<BookPage>(right);

    GameObject& shadow = engine.CreateObject("Shadow", &panel);
    shadow.Transform().Place({0.5f, 0.5f}, {0, 0}, {kPageWidth, kPageHeight}, {1, 0.35f});
    AddEdgeShadow(engine, "ShadowRamp", shadow, 150, true, 0.42f);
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
