// The page-turn panel: the book's pages, masks and shadows over the whole stage screen.
// Nothing on it takes a tap except the corner handle while a page turns, and that lies
// beneath the drawing surface, so a stroke on the new stage is never blocked by the sheet.
#include "app/scenes/stage/PageTurnPanel.h"

#include <cstdint>
#include <vector>

#include "app/scenes/stage/DrawingSurfacePanel.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/StageManager.h"
#include "platform/ui/Canvas.h"

namespace pn {
namespace {

using namespace stage_layout;

constexpr float kPageWidth = kCanvasSize.x;
constexpr float kPageHeight = kCanvasSize.y;

// A shadow that darkens toward one side: ALPHA_AT_LEFT and ALPHA_AT_RIGHT at the ends,
// eased between so the fold reads as a soft curve rather than a band.
PictureRef ShadowRamp(float alphaAtLeft, float alphaAtRight) {
    constexpr int kWidth = 64;
    std::vector<uint8_t> rgba(kWidth * 4);
    for (int x = 0; x < kWidth; ++x) {
        const float t = static_cast<float>(x) / (kWidth - 1);
        const float eased = t * t * (3 - 2 * t);
        const float alpha = alphaAtLeft + (alphaAtRight - alphaAtLeft) * eased;
        rgba[x * 4 + 0] = 0x3A;
        rgba[x * 4 + 1] = 0x2A;
        rgba[x * 4 + 2] = 0x1E;
        rgba[x * 4 + 3] = static_cast<uint8_t>(alpha * 255);
    }
    return Picture::FromPixels(kWidth, 1, std::move(rgba), "page shadow");
}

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

// A strip of shadow along one vertical edge of PARENT (its right edge, or its left).
void AddEdgeShadow(Engine& engine, const char* name, GameObject& parent, float width, bool atRight,
                   PictureRef ramp) {
    GameObject& strip = engine.CreateObject(name, &parent);
    RectTransform& t = strip.Transform();
    t.anchorMin = {atRight ? 1.0f : 0.0f, 0};
    t.anchorMax = {atRight ? 1.0f : 0.0f, 1};
    t.pivot = {atRight ? 1.0f : 0.0f, 0.5f};
    t.anchoredPosition = {};
    t.sizeDelta = {width, 0};
    Quiet(strip.AddComponent<Image>()).SetSprite(std::move(ramp));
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
    AddEdgeShadow(engine, "NextPageShadow", nextClip, 90, false, ShadowRamp(0.30f, 0));

    GameObject& clip = MakeMask(engine, "ClippingPlane", panel);
    book.ClippingPlane = Ref<GameObject>(clip);
    book.Left = Ref<BookPage>(MakePage(engine, "Left", panel, {0, 0}, Color::White()));
    // The back of the sheet: paper, with the fold's shading laid on it through its mask.
    BookPage& right = MakePage(engine, "Right", panel, {0, 0}, Color::FromHex(0xF7F1E6FF));
    right.GetGameObject().AddComponent<RectMask2D>();
    book.Right = Ref<BookPage>(right);

    GameObject& shadow = engine.CreateObject("Shadow", &panel);
    shadow.Transform().Place({0.5f, 0.5f}, {0, 0}, {kPageWidth, kPageHeight}, {1, 0.35f});
    AddEdgeShadow(engine, "ShadowRamp", shadow, 260, true, ShadowRamp(0, 0.42f));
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
