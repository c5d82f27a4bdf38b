// Drawing through the headless display: pictures, text, lines, read-back and PNG files.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/PictureCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GradientStrip.h"
#include "platform/ui/Image.h"
#include "platform/ui/LetterboxTone.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/window/Display.h"
#include "support/TempDir.h"

namespace pn {
namespace {

constexpr uint32_t kBackground = 0x204060FF;

class RenderTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 3};
    std::unique_ptr<Display> display;
    testing::TempDir tempDir;
    const std::filesystem::path& temp = tempDir.Path();

    void SetUp() override {
        DisplayOptions options;
        options.headless = true;
        options.background = Color::FromHex(kBackground);
        display = Display::Create(options);
        ASSERT_TRUE(display);
        display->Attach(engine);
    }
    void TearDown() override { display.reset(); }

    Image& Widget(Vec2 centre, Vec2 size) {
        GameObject& object = engine.CreateObject("widget");
        object.Transform().Place({0, 0}, centre, size);
        return object.AddComponent<Image>();
    }
    // The frame pixel under canvas point P (y up), as 0xRRGGBBAA.
    uint32_t PixelAt(const PictureRef& frame, Vec2 p) const {
        const Vec2 px = display->Viewport().CanvasToPixel(p) -
                        Vec2{display->Viewport().PixelArea().x, display->Viewport().PixelArea().y};
        return frame->PixelAt(static_cast<int>(px.x), static_cast<int>(px.y)).value_or(0);
    }
    // The whole output, letterbox bars included (frame captures hold the canvas only).
    PictureRef ReadOutput() const {
        const int width = display->Viewport().OutputWidth(), height = display->Viewport().OutputHeight();
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        if (SDL_RenderReadPixels(display->GetRenderer().Native(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                 pixels.data(), width * 4) != 0)
            return nullptr;
        return Picture::FromPixels(width, height, std::move(pixels));
    }
    // COUNT frames drawn (a headless display draws only those read), the last one read back.
    PictureRef DrawnFrames(int count) {
        PictureRef frame;
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60);
            frame = display->CaptureFrame();
        }
        return frame;
    }
    static bool Near(uint32_t a, uint32_t b, int tolerance = 12) {
        for (int shift = 8; shift < 32; shift += 8)
            if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) >
                tolerance)
                return false;
        return true;
    }
};

const char* kRedCircle =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><circle cx="50" cy="50" r="45" fill="#FF0000"/></svg>)";

TEST_F(RenderTest, SvgPictureRendersAtItsPlaceAndSize) {
    Widget({540, 960}, {400, 400}).sprite = Picture::FromSvg(kRedCircle);
    engine.Step(1.0 / 60);
    PictureRef frame = display->CaptureFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->NaturalSize(), (Vec2{540, 960}));
    EXPECT_TRUE(Near(PixelAt(frame, {540, 960}), 0xFF0000FF));
    EXPECT_TRUE(Near(PixelAt(frame, {540, 1130}), 0xFF0000FF));  // inside the circle near its top
    EXPECT_TRUE(
        Near(PixelAt(frame, {360, 1140}), kBackground));  // the square's corner lies outside the circle
    EXPECT_TRUE(Near(PixelAt(frame, {100, 100}), kBackground));
}

TEST_F(RenderTest, SvgIsRasterisedOncePerDrawnSize) {
    Image& image = Widget({540, 960}, {400, 400});
    image.sprite = Picture::FromSvg(kRedCircle);
    PictureCache& cache = display->GetRenderer().Pictures();
    const size_t before = cache.DecodeCount();
    display->RenderFrame();
    display->RenderFrame();
    EXPECT_EQ(cache.DecodeCount(), before + 1);
    image.GetTransform().sizeDelta = {800, 800};
    display->RenderFrame();
    EXPECT_EQ(cache.DecodeCount(), before + 2);
}

TEST_F(RenderTest, PngWrittenFromAFrameLoadsBackAsAPicture) {
    Widget({540, 960}, {1080, 1920}).color = Color::FromHex(0x00C000FF);
    const auto file = temp / "green.png";
    ASSERT_TRUE(display->WriteScreenshotNow(file));
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 540);
    EXPECT_EQ(surface->h, 960);
    SDL_FreeSurface(surface);

    engine.Objects().front()->Destroy();
    engine.Step(1.0 / 60);
    PictureRef png = Picture::Load(file, {});
    ASSERT_TRUE(png);
    EXPECT_EQ(png->GetFormat(), Picture::Format::Raster);
    Widget({270, 480}, {200, 200}).sprite = png;
    PictureRef frame = display->CaptureFrame();
    EXPECT_TRUE(Near(PixelAt(frame, {270, 480}), 0x00C000FF));
    EXPECT_TRUE(Near(PixelAt(frame, {800, 1500}), kBackground));
}

TEST_F(RenderTest, BadPicturesAreReportedOnceAndDrawNothing) {
    LogCapture log;
    EXPECT_EQ(Picture::Load(temp / "missing.svg", {}), nullptr);
    EXPECT_TRUE(
        log.Contains("picture cannot be read: " + (temp / "missing.svg").string() + " (does not exist)"));
    Widget({540, 960}, {400, 400}).sprite = Picture::FromBytes("not a picture", "junk");
    display->RenderFrame();
    display->RenderFrame();
    size_t reports = 0;
    for (const std::string& line : log.Texts())
        reports += line.rfind("picture cannot be decoded: junk", 0) == 0;
    EXPECT_EQ(reports, 1u);
    EXPECT_TRUE(Near(PixelAt(display->CaptureFrame(), {540, 960}), kBackground));
}

TEST_F(RenderTest, LatinAndJapaneseTextBothRenderWithTheirOwnFonts) {
    TextRenderer& text = display->GetRenderer().Text();
    ASSERT_TRUE(text.Ready());
    const auto latin = text.Render("Level12", 40);
    EXPECT_GT(latin.width, 80);
    // IPA Gothic's kana are a full em wide each; a missing-glyph box would be far narrower.
    const auto japanese = text.Render("ギャラリー", 40);
    EXPECT_GE(japanese.width, 5 * 38);

    GameObject& object = engine.CreateObject("label");
    object.Transform().Place({0, 0}, {540, 960}, {1000, 200});
    Text& label = object.AddComponent<Text>();
    label.text = "日本語";
    label.fontSize = 150;
    label.color = Color::White();
    PictureRef frame = display->CaptureFrame();
    int lit = 0;
    for (float x = 300; x < 780; x += 4)
        for (float y = 880; y < 1040; y += 4) lit += Near(PixelAt(frame, {x, y}), 0xFFFFFFFF, 40);
    EXPECT_GT(lit, 300);
}

TEST_F(RenderTest, EachLineDrawnHasItsOwnLayoutWhateverWasMeasuredBefore) {
    // A label measures a line and then draws it, and the layout made to measure serves the
    // texture; a line measured earlier, or at another size or weight, must be laid out anew.
    TextRenderer& text = display->GetRenderer().Text();
    ASSERT_TRUE(text.Ready());
    struct Step {
        const char* measured;
        int measuredSize;
        const char* drawn;
        int drawnSize;
        bool bold;
    };
    const Step steps[] = {
        {"Level 12", 40, "Level 12", 40, false},  // the layout just made
        {"Wide wide wide", 40, "Tiny", 40, false}, {"Same text", 30, "Same text", 60, false},
        {"ゲーム", 40, "ゲームを", 40, true},      {"Level 12", 40, "Level 12", 40, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.measured) + " then " + step.drawn);
        TextRenderer fresh(display->GetRenderer().Native());
        const TextRenderer::Line expected = fresh.Render(step.drawn, step.drawnSize, step.bold);
        ASSERT_TRUE(expected.texture);
        text.Measure(step.drawn, step.drawnSize, step.bold);
        text.Measure(step.measured, step.measuredSize, step.bold);
        const TextRenderer::Line drawn =
            text.Render(step.drawn, step.drawnSize, step.bold, Color::FromHex(0x336699FF));
        ASSERT_TRUE(drawn.texture);
        int width = 0, height = 0;
        SDL_QueryTexture(drawn.texture, nullptr, nullptr, &width, &height);
        EXPECT_EQ(width, expected.width);
        EXPECT_EQ(height, expected.height);
        EXPECT_EQ(drawn.width, expected.width);
    }
}

TEST_F(RenderTest, ThickLineCoversItsPathWithRoundEnds) {
    LineRenderer& line = engine.CreateObject("line").AddComponent<LineRenderer>();
    line.color = Color::FromHex(0xFFFF00FF);
    line.width = 40;
    const Vec3 points[] = {{200, 400, 0}, {600, 400, 0}, {600, 900, 0}};
    line.SetPositions(points);
    PictureRef frame = display->CaptureFrame();
    const uint32_t yellow = 0xFFFF00FF;
    EXPECT_TRUE(Near(PixelAt(frame, {400, 400}), yellow));
    EXPECT_TRUE(Near(PixelAt(frame, {600, 700}), yellow));
    EXPECT_TRUE(Near(PixelAt(frame, {185, 400}), yellow));  // the round cap beyond the first point
    EXPECT_TRUE(Near(PixelAt(frame, {611, 389}), yellow));  // the outer side of the join
    EXPECT_TRUE(Near(PixelAt(frame, {400, 440}), kBackground));
    EXPECT_TRUE(Near(PixelAt(frame, {170, 430}), kBackground));  // past the cap's corner: it is round
}

TEST_F(RenderTest, MasksClipChildrenToTheirRectangleTurnedOrNot) {
    for (float rotation : {0.0f, 45.0f}) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        Image& mask = Widget({540, 960}, {400, 400});
        mask.color = Color::Clear();
        mask.GetGameObject().AddComponent<RectMask2D>();
        mask.GetTransform().rotation = rotation;
        GameObject& child = engine.CreateObject("child", &mask.GetGameObject());
        child.Transform().Stretch();
        child.Transform().sizeDelta = {600, 600};  // larger than the mask on every side
        child.AddComponent<Image>().color = Color::FromHex(0xFF00FFFF);
        PictureRef frame = display->CaptureFrame();
        EXPECT_TRUE(Near(PixelAt(frame, {540, 960}), 0xFF00FFFF)) << rotation;
        EXPECT_TRUE(Near(PixelAt(frame, {540, 1252}), kBackground))
            << rotation;  // the child's part beyond the mask
        // A corner of the unturned mask: inside it unturned, outside it when turned.
        EXPECT_TRUE(Near(PixelAt(frame, {355, 1145}), rotation == 0 ? 0xFF00FFFF : kBackground)) << rotation;
        // Just inside the tip of the turned mask, beyond the unturned one.
        EXPECT_TRUE(Near(PixelAt(frame, {540, 1235}), rotation == 0 ? kBackground : 0xFF00FFFF)) << rotation;
    }
}

// A turned mask inside another turned mask (the page-curl book's flap inside its fold):
// a child shows only where both rectangles overlap.
TEST_F(RenderTest, TurnedMasksNestTwoDeep) {
    Image& outer = Widget({540, 960}, {500, 500});
    outer.color = Color::Clear();
    outer.GetGameObject().AddComponent<RectMask2D>();
    outer.GetTransform().rotation = 30;
    GameObject& innerObject = engine.CreateObject("inner", &outer.GetGameObject());
    innerObject.Transform().Place({0.5f, 0.5f}, {200, 0}, {400, 300});
    innerObject.Transform().rotation = -50;
    innerObject.AddComponent<Image>().color = Color::Clear();
    innerObject.AddComponent<RectMask2D>();
    GameObject& child = engine.CreateObject("child", &innerObject);
    child.Transform().Place({0.5f, 0.5f}, {0, 0}, {2000, 2000});
    child.AddComponent<Image>().color = Color::FromHex(0xFF00FFFF);
    PictureRef frame = display->CaptureFrame();
    // Inside by MARGIN canvas units (positive), or outside by as much (negative).
    auto inside = [](const RectTransform& t, Vec2 world, float margin) {
        const Vec2 p = t.InverseTransformPoint(world);
        const Rect r = t.LocalRect();
        return p.x > r.x + margin && p.x < r.x + r.width - margin && p.y > r.y + margin &&
               p.y < r.y + r.height - margin;
    };
    int shown = 0, hidden = 0;
    for (float x = 100; x < 1000; x += 37) {
        for (float y = 500; y < 1400; y += 41) {
            const Vec2 p{x, y};
            const bool inBoth = inside(outer.GetTransform(), p, 4) && inside(innerObject.Transform(), p, 4);
            const bool outOfOne =
                !inside(outer.GetTransform(), p, -4) || !inside(innerObject.Transform(), p, -4);
            if (inBoth) {
                ++shown;
                EXPECT_TRUE(Near(PixelAt(frame, p), 0xFF00FFFF)) << x << "," << y;
            } else if (outOfOne) {
                ++hidden;
                EXPECT_TRUE(Near(PixelAt(frame, p), kBackground)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(shown, 20);
    EXPECT_GT(hidden, 20);
}

const char* kOpaqueGreen =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><rect width="1080" height="1920" fill="#00C000"/></svg>)";

// Pictures inside a turned mask, upright or turned themselves, show within it only.
TEST_F(RenderTest, TurnedMaskClipsPicturesUprightOrTurned) {
    for (float pictureRotation : {0.0f, 25.0f}) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        Image& mask = Widget({540, 960}, {400, 400});
        mask.color = Color::Clear();
        mask.GetGameObject().AddComponent<RectMask2D>();
        mask.GetTransform().rotation = 40;
        GameObject& child = engine.CreateObject("child", &mask.GetGameObject());
        child.Transform().Place({0.5f, 0.5f}, {0, 0}, {700, 700});
        child.Transform().SetWorldRotation(pictureRotation);
        child.AddComponent<Image>().sprite = Picture::FromSvg(kOpaqueGreen);
        GameObject& ramp = engine.CreateObject("ramp", &mask.GetGameObject());
        ramp.Transform().Place({0.5f, 0.5f}, {0, 0}, {300, 100});
        ramp.Transform().SetWorldRotation(pictureRotation);
        std::vector<uint8_t> rgba(8 * 4, 0);
        for (int x = 0; x < 8; ++x) rgba[x * 4 + 3] = static_cast<uint8_t>(x * 36);
        ramp.AddComponent<Image>().sprite = Picture::FromPixels(8, 1, rgba);
        PictureRef frame = display->CaptureFrame();
        // The see-through ramp darkens the picture toward its right end.
        EXPECT_LT(PixelAt(frame, ramp.Transform().TransformPoint({120, 0})) >> 16 & 0xff, 0xA0)
            << pictureRotation;
        EXPECT_TRUE(Near(PixelAt(frame, {540, 860}), 0x00C000FF)) << pictureRotation;
        EXPECT_TRUE(Near(PixelAt(frame, {540, 1200}), 0x00C000FF)) << pictureRotation;   // the mask's top tip
        EXPECT_TRUE(Near(PixelAt(frame, {370, 1130}), kBackground)) << pictureRotation;  // beside the tip
    }
}

// An image's "_Flip" turns it away like a page: whole at 1, the left part up to the curl
// in between, gone at -1.
TEST_F(RenderTest, FlipParameterWipesTheImageFromTheRight) {
    struct Case {
        float flip;
        bool leftShown, rightShown;
    };
    for (const Case& c : {Case{1, true, true}, Case{0, true, false}, Case{-1, false, false}}) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        Image& image = Widget({540, 960}, {800, 400});
        image.color = Color::FromHex(0xFF00FFFF);
        image.material.SetFloat(Image::kFlipParameter, c.flip);
        PictureRef frame = display->CaptureFrame();
        EXPECT_EQ(Near(PixelAt(frame, {200, 960}), 0xFF00FFFF), c.leftShown) << c.flip;
        EXPECT_EQ(Near(PixelAt(frame, {880, 960}), 0xFF00FFFF), c.rightShown) << c.flip;
    }
}

// A turned mask far larger than the screen (a fold plane reaching past every edge) still
// lays its children on the frame.
TEST_F(RenderTest, TurnedMaskReachingPastTheScreenStillShowsItsChildren) {
    Image& mask = Widget({540, 960}, {5000, 5000});
    mask.color = Color::Clear();
    mask.GetGameObject().AddComponent<RectMask2D>();
    mask.GetTransform().rotation = -41;
    GameObject& child = engine.CreateObject("child", &mask.GetGameObject());
    child.Transform().Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    child.Transform().SetWorldRotation(0);
    child.AddComponent<Image>().color = Color::FromHex(0xFF00FFFF);
    PictureRef frame = display->CaptureFrame();
    EXPECT_TRUE(Near(PixelAt(frame, {540, 960}), 0xFF00FFFF));
    EXPECT_TRUE(Near(PixelAt(frame, {100, 100}), kBackground));
}

// A pattern that shows any pixel drawn from the wrong place: every pixel its own colour.
PictureRef Pattern(int width, int height, uint8_t blue) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p =
                &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
            p[0] = static_cast<uint8_t>(x * 7);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = blue;
            p[3] = 255;
        }
    return Picture::FromPixels(width, height, std::move(rgba));
}

// A page lifted along a fold: the stage beneath (a scaled picture, sprites, text, a
// see-through fill), then inside a turned mask the sheet's front (an upright picture at
// the output's own size) and its back (a turned opaque fill with shading in a mask of
// its own). Front and back carry occluders.
struct FoldScene {
    Occluder* front = nullptr;
    Occluder* back = nullptr;
};

FoldScene BuildFold(Engine& engine, float foldAngle) {
    GameObject& stage = engine.CreateObject("stage");
    stage.Transform().Place({0, 0}, {540, 960}, {1080, 1920});
    stage.AddComponent<Image>().sprite = Pattern(270, 480, 40);
    for (int i = 0; i < 6; ++i) {
        GameObject& sprite = engine.CreateObject("sprite", &stage);
        sprite.Transform().Place({0, 0},
                                 {150.0f + 160 * static_cast<float>(i), 300.0f + 230 * static_cast<float>(i)},
                                 {90.0f + 40 * static_cast<float>(i), 120});
        sprite.AddComponent<Image>().color = Color::FromHex(0xE0A020C0);
    }
    GameObject& label = engine.CreateObject("label", &stage);
    label.Transform().Place({0, 0}, {540, 1700}, {900, 160});
    label.AddComponent<Text>().SetText("Level 12");
    GameObject& tint = engine.CreateObject("tint", &stage);
    tint.Transform().Place({0, 0}, {540, 700}, {1080, 500});
    tint.AddComponent<Image>().color = Color::FromHex(0x10204060);

    GameObject& clip = engine.CreateObject("clip");
    clip.Transform().Place({0, 0}, {760, 400}, {1600, 3000}, {1, 0.35f});
    clip.Transform().rotation = foldAngle;
    clip.AddComponent<RectMask2D>();
    GameObject& front = engine.CreateObject("front", &clip);
    front.Transform().Place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    front.Transform().SetWorldPosition({540, 960});
    front.Transform().SetWorldRotation(0);
    front.AddComponent<Image>().sprite = Pattern(540, 960, 200);
    GameObject& back = engine.CreateObject("back", &clip);
    back.Transform().Place({0.5f, 0.5f}, {0, 0}, {1080, 1920}, {0, 0});
    back.Transform().SetWorldPosition(clip.Transform().TransformPoint({0, 0}));
    back.Transform().SetWorldRotation(2 * foldAngle + 20);
    back.AddComponent<Image>().color = Color::FromHex(0xF7F1E6FF);
    back.AddComponent<RectMask2D>();
    GameObject& shading = engine.CreateObject("shading", &back);
    shading.Transform().Place({0.5f, 0.5f}, {0, 0}, {120, 4000});
    shading.Transform().SetWorldPosition(clip.Transform().TransformPoint({-60, 0}));
    shading.Transform().SetWorldRotation(foldAngle);
    shading.AddComponent<Image>().color = Color::FromHex(0x8A7A6EFF);
    return {&front.AddComponent<Occluder>(), &back.AddComponent<Occluder>()};
}

// Occluders change what a frame costs, never what it shows: folds steep and shallow,
// each frame drawn with the sheet's occluders and without them, pixel for pixel alike.
TEST_F(RenderTest, OccludersLeaveEveryPixelOfTheFrameAsItWas) {
    for (float foldAngle : {-80.0f, -55.0f, -30.0f, -12.0f, 0.0f, 15.0f, 40.0f}) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        const FoldScene fold = BuildFold(engine, foldAngle);
        engine.Step(1.0 / 60);  // the layout settles
        PictureRef occluded = display->CaptureFrame();
        fold.front->SetEnabled(false);
        fold.back->SetEnabled(false);
        engine.Step(1.0 / 60);
        PictureRef plain = display->CaptureFrame();
        ASSERT_TRUE(occluded && plain);
        const std::vector<uint8_t>& a = occluded->Pixels();
        const std::vector<uint8_t>& b = plain->Pixels();
        ASSERT_EQ(a.size(), b.size());
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); i += 4)
            differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        EXPECT_EQ(differing, 0u) << "fold at " << foldAngle;
    }
}

// The largest difference in any colour channel between two frames of the same size, within
// the pixel rectangle AREA when given.
int LargestDifference(const PictureRef& a, const PictureRef& b, std::optional<PixelRect> area = {}) {
    if (area) {
        int largest = a->NaturalSize() == b->NaturalSize() ? 0 : 255;
        for (int y = area->y; y < area->y + area->h; ++y)
            for (int x = area->x; x < area->x + area->w; ++x) {
                const uint32_t pa = a->PixelAt(x, y).value_or(0), pb = b->PixelAt(x, y).value_or(0);
                for (int shift = 8; shift < 32; shift += 8)
                    largest = std::max(largest, std::abs(static_cast<int>((pa >> shift) & 0xff) -
                                                         static_cast<int>((pb >> shift) & 0xff)));
            }
        return largest;
    }
    const std::vector<uint8_t>&pa = a->Pixels(), &pb = b->Pixels();
    int largest = pa.size() == pb.size() ? 0 : 255;
    for (size_t i = 0; i < std::min(pa.size(), pb.size()); ++i)
        if (i % 4 != 3) largest = std::max(largest, std::abs(int{pa[i]} - int{pb[i]}));
    return largest;
}

const char* kSeeThroughCircles =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200"><circle cx="100" cy="100" r="90" fill="#2060E0" fill-opacity="0.6"/>)"
    R"(<circle cx="200" cy="100" r="90" fill="#E04020"/></svg>)";

// A dialog over a stage: a pattern over the canvas, a dim, cards faded by a steady and by a
// changing opacity, see-through pictures with soft edges, an opaque and a thin fill, text,
// and a clipped panel with a picture reaching past its clip.
void BuildDialog(Engine& engine, float fade) {
    GameObject& stage = engine.CreateObject("stage");
    stage.Transform().Place({0, 0}, {540, 960}, {1080, 1920});
    stage.AddComponent<Image>().sprite = Pattern(540, 960, 90);
    GameObject& dim = engine.CreateObject("dim");
    dim.Transform().Place({0, 0}, {540, 960}, {1080, 1920});
    dim.AddComponent<Image>().color = Color{0.16f, 0.11f, 0.22f, 0.55f};
    const PictureRef circles = Picture::FromSvg(kSeeThroughCircles);
    for (int i = 0; i < 4; ++i) {
        GameObject& card = engine.CreateObject("card");
        card.Transform().Place(
            {0, 0}, {270.0f + 540 * static_cast<float>(i % 2), 500.0f + 500 * static_cast<float>(i / 2)},
            {300, 200});
        Image& image = card.AddComponent<Image>();
        image.sprite = circles;
        image.color = Color{1, 1, 1, i == 0 ? 0.72f : i == 1 ? fade : 1};
    }
    GameObject& solid = engine.CreateObject("solid");
    solid.Transform().Place({0, 0}, {540, 1500}, {601, 81});
    solid.AddComponent<Image>().color = Color::FromHex(0x30A050FF);
    GameObject& thin = engine.CreateObject("thin");
    thin.Transform().Place({0, 0}, {333.3f, 1300}, {1.2f, 300});
    thin.AddComponent<Image>().color = Color::FromHex(0xFFFFFFC0);
    GameObject& label = engine.CreateObject("label");
    label.Transform().Place({0, 0}, {540, 1750}, {900, 120});
    label.AddComponent<Text>().SetText("My Pens · マイペン");
    GameObject& panel = engine.CreateObject("panel");
    panel.Transform().Place({0, 0}, {540, 300}, {701, 301});
    panel.AddComponent<Image>().color = Color::FromHex(0xFBF7FFE0);
    panel.AddComponent<RectMask2D>();
    GameObject& inside = engine.CreateObject("inside", &panel);
    inside.Transform().Place({0.5f, 0.5f}, {300, 60}, {300, 200});
    inside.AddComponent<Image>().sprite = circles;
}

// Drawn into the frame's pixels or through SDL, every frame looks the same within six
// levels a channel: each blend rounds within two of SDL's, and up to three are stacked
// here. A dialog over a stage, as its fade changes and once its opacities are steady, and
// folds of a turning page.
TEST_F(RenderTest, DrawingIntoTheFrameLooksAsSdlDrawsIt) {
    Renderer& renderer = display->GetRenderer();
    ASSERT_TRUE(renderer.DrawsIntoFrame());
    const auto both = [&](const std::string& name) {
        renderer.DrawIntoFrame(true);
        engine.Step(1.0 / 60);
        PictureRef direct = display->CaptureFrame();
        renderer.DrawIntoFrame(false);
        engine.Step(1.0 / 60);
        PictureRef sdl = display->CaptureFrame();
        ASSERT_TRUE(direct && sdl);
        EXPECT_LE(LargestDifference(direct, sdl), 6) << name;
    };
    const auto clear = [&] {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
    };
    for (float fade : {0.3f, 0.9f}) {
        clear();
        BuildDialog(engine, fade);
        both("a dialog as it fades in");     // opacities drawn through the blend
        both("a dialog with steady looks");  // opacities kept in the pictures
    }
    for (float foldAngle : {-55.0f, 0.0f, 40.0f}) {
        clear();
        BuildFold(engine, foldAngle);
        both("a fold at " + std::to_string(foldAngle));
    }
}

// A frame read back is what the screen shows, opaque in every pixel, whatever alpha the
// blends over it rounded to, so that a turning page's capture is copied, not blended.
TEST_F(RenderTest, AFrameReadBackIsOpaque) {
    BuildDialog(engine, 0.4f);
    engine.Step(1.0 / 60);
    const PictureRef frame = display->CaptureFrame();
    ASSERT_TRUE(frame);
    const std::vector<uint8_t>& pixels = frame->Pixels();
    size_t seeThrough = 0;
    for (size_t i = 3; i < pixels.size(); i += 4) seeThrough += pixels[i] != 255;
    EXPECT_EQ(seeThrough, 0u);
}

// The opaque parts of a turning page, drawn through a turned mask as pieces of triangles:
// a picture turned with the sheet and the fold's shading, a ramp stretched along the
// fold, far longer than the sheet and cut by its outline. Mapped into the frame's pixels
// or by SDL, every pixel comes out the same, edges and texels alike.
TEST_F(RenderTest, TurnedOpaquePicturesMappedIntoTheFrameMatchSdlPixelForPixel) {
    Renderer& renderer = display->GetRenderer();
    ASSERT_TRUE(renderer.DrawsIntoFrame());
    for (float foldAngle : {-80.0f, -55.0f, -30.0f, -12.0f, 15.0f, 40.0f}) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        GameObject& stage = engine.CreateObject("stage");
        stage.Transform().Place({0, 0}, {540, 960}, {1080, 1920});
        stage.AddComponent<Image>().sprite = Pattern(540, 960, 40);
        GameObject& clip = engine.CreateObject("clip");
        clip.Transform().Place({0, 0}, {760, 400}, {1600, 3000}, {1, 0.35f});
        clip.Transform().rotation = foldAngle;
        clip.AddComponent<RectMask2D>();
        GameObject& sticker = engine.CreateObject("sticker", &clip);
        sticker.Transform().Place({0.5f, 0.5f}, {-300, 200}, {333, 517});
        sticker.Transform().SetWorldRotation(foldAngle + 7);
        sticker.AddComponent<Image>().sprite = Pattern(97, 61, 200);
        GameObject& back = engine.CreateObject("back", &clip);
        back.Transform().Place({0.5f, 0.5f}, {0, 0}, {1080, 1920}, {0, 0});
        back.Transform().SetWorldPosition(clip.Transform().TransformPoint({0, 0}));
        back.Transform().SetWorldRotation(2 * foldAngle + 20);
        back.AddComponent<Image>().color = Color::FromHex(0xF7F1E6FF);
        back.AddComponent<RectMask2D>();
        GameObject& shading = engine.CreateObject("shading", &back);
        shading.Transform().Place({0.5f, 0.5f}, {0, 0}, {100, 4000});
        shading.Transform().SetWorldPosition(clip.Transform().TransformPoint({-50, 0}));
        shading.Transform().SetWorldRotation(foldAngle);
        GradientStrip& ramp = shading.AddComponent<GradientStrip>();
        ramp.left = Color::FromHex(0xF7F1E6FF);
        ramp.right = Color::FromHex(0x3A2A1EFF);
        ramp.exponent = 2;
        renderer.DrawIntoFrame(true);
        engine.Step(1.0 / 60);
        PictureRef direct = display->CaptureFrame();
        renderer.DrawIntoFrame(false);
        engine.Step(1.0 / 60);
        PictureRef sdl = display->CaptureFrame();
        ASSERT_TRUE(direct && sdl);
        const std::vector<uint8_t>&a = direct->Pixels(), &b = sdl->Pixels();
        ASSERT_EQ(a.size(), b.size());
        size_t differing = 0;
        for (size_t i = 0; i < a.size(); i += 4)
            if (!std::equal(&a[i], &a[i] + 3, &b[i])) ++differing;
        EXPECT_EQ(differing, 0u) << "a fold at " << foldAngle;
    }
}

const char* kRoundedCard =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1200"><rect width="1000" height="1200" rx="60" fill="#FBF7FF"/></svg>)";

// Large opaque drawings hide what is drawn beneath them, only where they are solid and
// drawn upright at full strength; the frame keeps every pixel as it was: a card with round
// corners over the dialog, part of it cut by a mask, and a backdrop over everything.
TEST_F(RenderTest, OpaqueDrawingsHideWhatLiesBeneathAndTheFrameStaysTheSame) {
    Renderer& renderer = display->GetRenderer();
    const auto clear = [&] {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
    };
    for (bool backdrop : {false, true}) {
        clear();
        BuildDialog(engine, 0.5f);
        GameObject& card = engine.CreateObject("card");
        card.Transform().Place({0, 0}, {540, 1000}, {1000, 1200});
        card.AddComponent<Image>().sprite = Picture::FromSvg(kRoundedCard);
        GameObject& mask = engine.CreateObject("mask");
        mask.Transform().Place({0, 0}, {300, 500}, {500, 500});
        mask.AddComponent<RectMask2D>();
        GameObject& masked = engine.CreateObject("masked", &mask);
        masked.Transform().Place({0.5f, 0.5f}, {200, 0}, {1000, 1200});
        masked.AddComponent<Image>().sprite = Picture::FromSvg(kRoundedCard);
        if (backdrop) {
            GameObject& back = engine.CreateObject("backdrop");
            back.Transform().Place({0, 0}, {540, 960}, {1080, 1920});
            back.AddComponent<Image>().color = Color::FromHex(0xF6F0E8FF);
            GameObject& onTop = engine.CreateObject("on top");
            onTop.Transform().Place({0, 0}, {540, 400}, {300, 200});
            onTop.AddComponent<Image>().sprite = Picture::FromSvg(kSeeThroughCircles);
        }
        engine.Step(1.0 / 60);
        PictureRef covered = display->CaptureFrame();
        renderer.CoverWithOpaqueDrawings(false);
        engine.Step(1.0 / 60);
        PictureRef plain = display->CaptureFrame();
        renderer.CoverWithOpaqueDrawings(true);
        ASSERT_TRUE(covered && plain);
        EXPECT_EQ(LargestDifference(covered, plain), 0) << (backdrop ? "under a backdrop" : "a card");
    }

    // Which drawings become covers.
    const PictureRef cardPicture = Picture::FromSvg(kRoundedCard);
    const PictureRef hollow = Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect x="5" y="5" width="90" height="90" )"
        R"(fill="none" stroke="#000000" stroke-width="10"/></svg>)");
    const Quad upright{Vec2{40, 360}, Vec2{40, 1560}, Vec2{1040, 1560}, Vec2{1040, 360}};
    const Quad turned{Vec2{100, 300}, Vec2{0, 1500}, Vec2{1000, 1600}, Vec2{1100, 400}};
    const Quad small{Vec2{40, 360}, Vec2{40, 560}, Vec2{340, 560}, Vec2{340, 360}};
    const std::vector<Vec2> canvas{{0, 0}, {1080, 0}, {1080, 1920}, {0, 1920}};
    struct Case {
        const char* name;
        const Picture* picture;
        Quad world;
        Color tint;
        bool covers;
    };
    const Case cases[] = {
        {"an opaque card", cardPicture.get(), upright, Color::White(), true},
        {"an opaque fill", nullptr, upright, Color::FromHex(0x30A050FF), true},
        {"a see-through fill", nullptr, upright, Color::FromHex(0x30A050F0), false},
        {"a faded card", cardPicture.get(), upright, Color{1, 1, 1, 0.9f}, false},
        {"a tinted card", cardPicture.get(), upright, Color{1, 0.5f, 1, 1}, false},
        {"a turned card", cardPicture.get(), turned, Color::White(), false},
        {"a small card", cardPicture.get(), small, Color::White(), false},
        {"a frame with nothing at its centre", hollow.get(), upright, Color::White(), false},
    };
    for (const Case& c : cases) {
        renderer.BeginFrame(Color::White());
        EXPECT_EQ(renderer.AddCoverOf(c.picture, c.world, c.tint, canvas) >= 0, c.covers) << c.name;
    }
    renderer.BeginFrame(Color::White());
    EXPECT_LT(renderer.AddCoverOf(cardPicture.get(), upright, Color::White(), {}), 0)
        << "drawn within nothing, it hides nothing";
}

// A picture with an outline hides the outline's copies drawn beneath it where it is solid,
// whether they lie on whole pixels or between them, however small it is; the frame looks
// the same within two levels a channel: where the copies' soft corners overlap, two frames
// of the same outline already differ by that much, with or without the shortcut. A copy
// left out where it shows would differ by the outline's whole colour against the dialog.
TEST_F(RenderTest, AnOutlinedPictureHidesItsOutlineBeneathItAndTheFrameStaysTheSame) {
    Renderer& renderer = display->GetRenderer();
    const PictureRef itemCard = Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="330"><rect width="400" height="330" rx="44" fill="#FFFFFF"/></svg>)");
    for (float distance : {8.0f, 9.0f}) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        BuildDialog(engine, 0.5f);
        for (int i = 0; i < 2; ++i) {
            GameObject& card = engine.CreateObject("card");
            card.Transform().Place({0, 0}, {320 + 440.0f * static_cast<float>(i), 1300}, {400, 330});
            Image& image = card.AddComponent<Image>();
            image.sprite = itemCard;
            if (i == 1) image.color = Color{1, 1, 1, 0.9f};  // a faded one hides nothing
            Outline& outline = card.AddComponent<Outline>();
            outline.effectColor = Color::FromHex(0x8E6CC9FF);
            outline.effectDistance = {distance, -distance};
        }
        for (int i = 0; i < 2; ++i) engine.Step(1.0 / 60);
        PictureRef covered = display->CaptureFrame();
        renderer.CoverWithOpaqueDrawings(false);
        for (int i = 0; i < 2; ++i) engine.Step(1.0 / 60);
        PictureRef plain = display->CaptureFrame();
        renderer.CoverWithOpaqueDrawings(true);
        ASSERT_TRUE(covered && plain);
        EXPECT_LE(LargestDifference(covered, plain), 2) << "outlines " << distance << " units aside";
    }
}

// A page of pens over a stage, the page in a cached layer: a dim, a card with round corners,
// two items with a card each (the first outlined), an icon, a veil faded by a steady tint,
// a padlock-like see-through picture over it and a name, and a strip cut by a mask.
struct PensPage {
    GameObject* layer;
    GameObject* items[2];
    Image* icon;
    Image* veil;
    Outline* outlines[2];
    Text* name;
};

PensPage BuildPensPage(Engine& engine) {
    const PictureRef itemCard = Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="330"><rect width="400" height="330" rx="44" fill="#FFFFFF"/></svg>)");
    const PictureRef circles = Picture::FromSvg(kSeeThroughCircles);
    GameObject& stage = engine.CreateObject("stage");
    stage.Transform().Place({0, 0}, {540, 960}, {1080, 1920});
    stage.AddComponent<Image>().sprite = Pattern(540, 960, 90);
    PensPage page{};
    page.layer = &engine.CreateObject("pens");
    page.layer->Transform().Place({0, 0}, {540, 960}, {1080, 1920});
    page.layer->AddComponent<Image>().color = Color{0.16f, 0.11f, 0.22f, 0.6f};
    page.layer->AddComponent<CachedLayer>();
    GameObject& card = engine.CreateObject("card", page.layer);
    card.Transform().Place({0, 0}, {540, 990}, {1000, 1560});
    card.AddComponent<Image>().sprite = Picture::FromSvg(kRoundedCard);
    for (int i = 0; i < 2; ++i) {
        GameObject& item = engine.CreateObject("item", page.layer);
        item.Transform().Place({0, 0}, {320 + 440.0f * static_cast<float>(i), 900}, {400, 330});
        item.AddComponent<Image>().sprite = itemCard;
        Outline& outline = item.AddComponent<Outline>();
        outline.effectColor = Color::FromHex(0x8E6CC9FF);
        outline.effectDistance = {9, -9};
        outline.SetEnabled(i == 0);
        page.items[i] = &item;
        page.outlines[i] = &outline;
    }
    GameObject& icon = engine.CreateObject("icon", page.items[1]);
    icon.Transform().Place({0, 0}, {200, 135}, {220, 150});
    page.icon = &icon.AddComponent<Image>();
    page.icon->sprite = circles;
    GameObject& veil = engine.CreateObject("veil", page.items[1]);
    veil.Transform().Place({0, 0}, {200, 162}, {392, 316});
    page.veil = &veil.AddComponent<Image>();
    page.veil->sprite = Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="392" height="316"><rect width="392" height="316" rx="40" fill="#FFFFFF"/></svg>)");
    page.veil->color = Color{1, 1, 1, 0.62f};
    GameObject& padlock = engine.CreateObject("padlock", &veil);
    padlock.Transform().Place({0, 0}, {196, 131}, {110, 80});
    padlock.AddComponent<Image>().sprite = circles;
    GameObject& name = engine.CreateObject("name", page.items[1]);
    name.Transform().Place({0, 0}, {200, 285}, {380, 60});
    page.name = &name.AddComponent<Text>();
    page.name->SetText("Strawberry");
    page.name->color = Color::FromHex(0x3D3447FF);
    GameObject& mask = engine.CreateObject("mask", page.layer);
    mask.Transform().Place({0, 0}, {540, 1500}, {500, 120});
    mask.AddComponent<RectMask2D>();
    GameObject& strip = engine.CreateObject("strip", &mask);
    strip.Transform().Place({0.5f, 0.5f}, {0, 0}, {900, 200});
    strip.AddComponent<Image>().sprite = circles;
    return page;
}

// The pixels well inside the pens page's card (moved or not), where its layer is solid.
constexpr PixelRect kInsideTheCard{40, 100, 400, 730};

// A part of the scene that keeps drawing the same is composed into a layer once and drawn
// from it after that. Where the layer is solid (inside the card) it gives the very pixels
// that drawing it part by part gives; where it is see-through (the dim, the card's soft
// corners) within four levels a channel, as its colour and alpha are each rounded once more
// before the stage beneath is weighed in. A stale layer would be off by a whole colour.
TEST_F(RenderTest, AStillLayerIsComposedOnceAndLooksAsItsPartsDrawn) {
    Renderer& renderer = display->GetRenderer();
    PensPage page = BuildPensPage(engine);
    const size_t before = renderer.LayerCompositions();
    PictureRef layered = DrawnFrames(5);
    EXPECT_EQ(renderer.LayerCompositions(), before + 1) << "composed once, then drawn as it is";
    page.layer->SetActive(false);
    DrawnFrames(1);
    page.layer->SetActive(true);
    EXPECT_EQ(LargestDifference(DrawnFrames(3), layered), 0) << "shown again, as it was";
    EXPECT_EQ(renderer.LayerCompositions(), before + 2) << "hidden, it let its layer go";
    renderer.DrawWithLayers(false);
    PictureRef plain = DrawnFrames(2);
    renderer.DrawWithLayers(true);
    ASSERT_TRUE(layered && plain);
    EXPECT_EQ(LargestDifference(layered, plain, kInsideTheCard), 0);
    EXPECT_LE(LargestDifference(layered, plain), 4);
}

// A cached layer never shows a stale page: whatever changes in it (a colour, a picture, a
// text, a place, an object hidden, an outline moved to another item, the layer itself
// moved), the very next frame shows it, as the parts drawn one by one would (within the
// tolerance above), and once still again it is composed anew.
TEST_F(RenderTest, AnyChangeInALayerShowsInTheNextFrame) {
    Renderer& renderer = display->GetRenderer();
    const PictureRef other = Picture::FromSvg(kRedCircle);
    struct Case {
        const char* name;
        std::function<void(PensPage&)> change;
    };
    const Case cases[] = {
        {"a veil fades further",
         [](PensPage& p) {
             p.veil->color = Color{1, 1, 1, 0.3f};
         }},
        {"a veil is tinted",
         [](PensPage& p) {
             p.veil->stateTint = Color{0.8f, 0.9f, 1, 1};
         }},
        {"an icon is another picture", [&](PensPage& p) { p.icon->sprite = other; }},
        {"a name is another text", [](PensPage& p) { p.name->SetText("Blueberry"); }},
        {"an item moves",
         [](PensPage& p) {
             p.items[1]->Transform().Place({0, 0}, {760, 940}, {400, 330});
         }},
        {"an item grows",
         [](PensPage& p) {
             p.items[1]->Transform().Place({0, 0}, {760, 900}, {440, 360});
         }},
        {"a veil is lifted", [](PensPage& p) { p.veil->GetGameObject().SetActive(false); }},
        {"another item is outlined",
         [](PensPage& p) {
             p.outlines[0]->SetEnabled(false);
             p.outlines[1]->SetEnabled(true);
         }},
        {"the page moves",
         [](PensPage& p) {
             p.layer->Transform().Place({0, 0}, {440, 960}, {1080, 1920});
         }},
    };
    for (const Case& c : cases) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        PensPage page = BuildPensPage(engine);
        PictureRef before = DrawnFrames(3);
        const size_t composed = renderer.LayerCompositions();
        c.change(page);
        PictureRef changed = DrawnFrames(1);
        PictureRef settled = DrawnFrames(3);
        EXPECT_EQ(renderer.LayerCompositions(), composed + 1) << c.name << ": composed again once still";
        // Drawn part by part for a few frames, so that its steady tints are baked there too.
        renderer.DrawWithLayers(false);
        PictureRef plain = DrawnFrames(3);
        renderer.DrawWithLayers(true);
        ASSERT_TRUE(before && changed && settled && plain);
        EXPECT_GT(LargestDifference(before, plain), 20) << c.name << ": the change shows";
        // The first frame after a change draws a new tint through SDL, two levels off its
        // baked look at most, as it did before there were layers.
        EXPECT_LE(LargestDifference(changed, plain), 4) << c.name << ": the next frame";
        EXPECT_EQ(LargestDifference(settled, plain, kInsideTheCard), 0) << c.name << ": from the new layer";
        EXPECT_LE(LargestDifference(settled, plain), 4) << c.name << ": from the new layer";
    }
}

// What is drawn before an occluder leaves out what it hides: under an object that wrongly
// claims to paint its rectangle, and paints nothing, the picture beneath is missing.
TEST_F(RenderTest, DrawingBeneathAnOccluderIsLeftOut) {
    Image& beneath = Widget({540, 960}, {1080, 1920});
    beneath.color = Color::FromHex(0xFF00FFFF);
    Image& claim = Widget({540, 960}, {400, 400});
    claim.color = Color::Clear();
    claim.GetGameObject().AddComponent<Occluder>();
    PictureRef frame = display->CaptureFrame();
    EXPECT_FALSE(Near(PixelAt(frame, {540, 960}), 0xFF00FFFF));
    EXPECT_TRUE(Near(PixelAt(frame, {540, 1300}), 0xFF00FFFF));
    // Disabled, it hides nothing.
    claim.GetGameObject().GetComponent<Occluder>()->SetEnabled(false);
    engine.Step(1.0 / 60);
    frame = display->CaptureFrame();
    EXPECT_TRUE(Near(PixelAt(frame, {540, 960}), 0xFF00FFFF));
}

// The canvas is filled only where no opaque picture hides it; whatever is drawn, the
// frame shows the same pixels it would over a filled canvas.
TEST_F(RenderTest, BackgroundIsFilledUnlessAnOpaquePictureCoversTheCanvas) {
    struct Case {
        const char* name;
        const char* svg;
        Vec2 size;
        Color tint;
        bool filled;
        uint32_t corner;  // the frame at a canvas corner
    };
    const Case cases[] = {
        {"opaque over the canvas", kOpaqueGreen, {1080, 1920}, Color::White(), false, 0x00C000FF},
        {"tinted opaque over the canvas",
         kOpaqueGreen,
         {1080, 1920},
         Color::FromHex(0x8080FFFF),
         false,
         0x006000FF},
        {"see-through tint", kOpaqueGreen, {1080, 1920}, Color::White().WithAlpha(0.5f), true, 0x108030FF},
        {"smaller than the canvas", kOpaqueGreen, {1000, 1920}, Color::White(), true, kBackground},
        {"with transparent pixels", kRedCircle, {1080, 1920}, Color::White(), true, kBackground},
    };
    for (const Case& c : cases) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        Image& image = Widget({540, 960}, c.size);
        image.sprite = Picture::FromSvg(c.svg);
        image.color = c.tint;
        const size_t fills = display->GetRenderer().BackgroundFillCount();
        PictureRef frame = display->CaptureFrame();
        EXPECT_EQ(display->GetRenderer().BackgroundFillCount() > fills, c.filled) << c.name;
        EXPECT_TRUE(Near(PixelAt(frame, {2, 2}), c.corner, 3)) << c.name;
    }
}

TEST_F(RenderTest, LetterboxBarsStayBlackUnderACoveringPicture) {
    display->Resize(800, 960);  // bars of 130 pixels left and right
    Widget({540, 960}, {1080, 1920}).sprite = Picture::FromSvg(kOpaqueGreen);
    // Two frames, so the second shows whether the bars keep anything of the first.
    for (int frame = 0; frame < 2; ++frame) display->RenderFrame();
    const PictureRef output = ReadOutput();
    ASSERT_TRUE(output);
    auto at = [&](int x, int y) { return output->PixelAt(x, y).value_or(0); };
    EXPECT_EQ(at(5, 480), 0x000000FFu);
    EXPECT_EQ(at(129, 480), 0x000000FFu);
    EXPECT_EQ(at(795, 480), 0x000000FFu);
    EXPECT_TRUE(Near(at(400, 480), 0x00C000FF, 2));
    EXPECT_TRUE(Near(at(131, 10), 0x00C000FF, 2));
}

// A scene with a letterbox tone carries it out to the window's edges; the canvas is as before.
TEST_F(RenderTest, LetterboxBarsTakeTheScenesToneWhenItHasOne) {
    display->Resize(800, 960);
    Widget({540, 960}, {1080, 1920}).sprite = Picture::FromSvg(kOpaqueGreen);
    LetterboxTone& tone = engine.CreateObject("tone").AddComponent<LetterboxTone>();
    tone.color = Color::FromHex(0x87CEEBFF);
    engine.Step(1.0 / 60);
    display->RenderFrame();
    PictureRef output = ReadOutput();
    ASSERT_TRUE(output);
    auto at = [&](int x, int y) { return output->PixelAt(x, y).value_or(0); };
    EXPECT_EQ(at(5, 480), 0x87CEEBFFu);
    EXPECT_EQ(at(795, 480), 0x87CEEBFFu);
    EXPECT_TRUE(Near(at(400, 480), 0x00C000FF, 2));
    // The side bars follow the picture's edges row by row: red at the top, blue at the foot.
    tone.sides = Picture::FromPixels(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    display->RenderFrame();
    output = ReadOutput();
    EXPECT_TRUE(Near(output->PixelAt(5, 5).value_or(0), 0xFF0000FF, 24));
    EXPECT_TRUE(Near(output->PixelAt(795, 955).value_or(0), 0x0000FFFF, 24));
    tone.SetEnabled(false);
    display->RenderFrame();
    output = ReadOutput();
    EXPECT_EQ(output->PixelAt(5, 480).value_or(0), 0x000000FFu) << "a disabled tone leaves them black";
}

// A picture's edge tone is the commonest colour of its outermost pixels, whatever lies
// inside them: the sky over a strip of grass.
TEST(EdgeToneTest, IsTheCommonestColourOfThePicturesEdge) {
    const PictureRef skyAndGrass = Picture::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200"><rect width="100" height="150" fill="#87CEEB"/>)"
        R"(<rect y="150" width="100" height="50" fill="#00FF00"/><rect x="20" y="20" width="60" height="60" fill="#FF0000"/></svg>)");
    const EdgeTones edges = EdgeTonesOf(*skyAndGrass);
    const Color tone = edges.color;
    EXPECT_NEAR(tone.r, 0x87 / 255.0, 0.02);
    EXPECT_NEAR(tone.g, 0xCE / 255.0, 0.02);
    EXPECT_NEAR(tone.b, 0xEB / 255.0, 0.02);
    EXPECT_EQ(tone.a, 1);
    EXPECT_EQ(EdgeTonesOf(*Picture::FromSvg("not a picture")).color, Color::Black());

    const PictureRef column = edges.sides;
    ASSERT_TRUE(column);
    EXPECT_EQ(column->NaturalSize().x, 1);
    const Vec2 size = column->NaturalSize();
    EXPECT_EQ(column->PixelAt(0, 1).value_or(0), 0x87CEEBFFu) << "sky at the top";
    EXPECT_EQ(column->PixelAt(0, static_cast<int>(size.y) - 2).value_or(0), 0x00FF00FFu)
        << "grass at the foot";
}

// Whatever spills past the canvas edge (a flying particle, a mask wider than the canvas, a
// line) stays out of the letterbox bars.
TEST_F(RenderTest, NothingDrawnPastTheCanvasEdgeReachesTheBars) {
    display->Resize(800, 960);  // bars of 130 pixels left and right
    enum class Spill { Widget, MaskedChild, Line };
    for (Spill spill : {Spill::Widget, Spill::MaskedChild, Spill::Line}) {
        for (GameObject* object : engine.Objects()) object->Destroy();
        engine.Step(1.0 / 60);
        if (spill == Spill::Widget) {
            Widget({540, 960}, {1800, 400}).color = Color::FromHex(0xFF00FFFF);
        } else if (spill == Spill::MaskedChild) {
            Image& mask = Widget({540, 960}, {1800, 400});
            mask.color = Color::Clear();
            mask.GetGameObject().AddComponent<RectMask2D>();
            GameObject& child = engine.CreateObject("child", &mask.GetGameObject());
            child.Transform().Stretch();
            child.AddComponent<Image>().color = Color::FromHex(0xFF00FFFF);
        } else {
            LineRenderer& line = engine.CreateObject("line").AddComponent<LineRenderer>();
            line.width = 80;
            line.color = Color::FromHex(0xFF00FFFF);
            const std::vector<Vec3> across{{-400, 960, 0}, {1480, 960, 0}};
            line.SetPositions(across);
        }
        display->RenderFrame();
        const PictureRef output = ReadOutput();
        ASSERT_TRUE(output);
        auto at = [&](int x, int y) { return output->PixelAt(x, y).value_or(0); };
        const int kind = static_cast<int>(spill);
        EXPECT_EQ(at(60, 480), 0x000000FFu) << kind;
        EXPECT_EQ(at(740, 480), 0x000000FFu) << kind;
        EXPECT_TRUE(Near(at(400, 480), 0xFF00FFFF, 2)) << kind << ": drawn on the canvas";
    }
}

// A picture that is mostly transparent keeps only its visible part, drawn where it was.
TEST_F(RenderTest, TransparentMarginsAreNotKeptButThePictureDrawsInPlace) {
    const char* dot =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920"><rect x="100" y="200" width="80" height="60" fill="#0000FF"/></svg>)";
    Widget({540, 960}, {1080, 1920}).sprite = Picture::FromSvg(dot);
    PictureRef frame = display->CaptureFrame();
    const PictureCache& cache = display->GetRenderer().Pictures();
    EXPECT_LT(cache.Bytes(), 60u * 40 * 4);  // about 40 x 30 pixels and a margin, not 540 x 960
    // Top-left coordinates (100..180, 200..260) are canvas (100..180, 1660..1720).
    EXPECT_TRUE(Near(PixelAt(frame, {102, 1718}), 0x0000FFFF, 2));
    EXPECT_TRUE(Near(PixelAt(frame, {178, 1662}), 0x0000FFFF, 2));
    EXPECT_TRUE(Near(PixelAt(frame, {96, 1690}), kBackground, 2));
    EXPECT_TRUE(Near(PixelAt(frame, {184, 1690}), kBackground, 2));
    EXPECT_TRUE(Near(PixelAt(frame, {140, 1724}), kBackground, 2));
}

// A tint a picture keeps is baked into a texture of its own; it must look as the tinted draw did.
TEST_F(RenderTest, SteadyTintLooksAsTheTintedDrawDid) {
    Image& image = Widget({540, 960}, {400, 400});
    image.sprite = Picture::FromSvg(kRedCircle);
    image.color = Color{0.5f, 1, 1, 0.75f};
    PictureCache& cache = display->GetRenderer().Pictures();
    std::vector<PictureRef> frames;
    for (int i = 0; i < 3; ++i) {
        display->RenderFrame();
        frames.push_back(display->CaptureFrame());
    }
    EXPECT_EQ(cache.TextureCount(), 2u);  // the plain texture and the tinted one
    for (Vec2 p : {Vec2{540, 960}, Vec2{540, 1128}, Vec2{700, 960}, Vec2{360, 1140}})
        EXPECT_TRUE(Near(PixelAt(frames.front(), p), PixelAt(frames.back(), p), 2)) << p.x << "," << p.y;
    EXPECT_TRUE(Near(PixelAt(frames.back(), {540, 960}), 0x6A1018FF, 3));  // 0x204060 under 75 % of 0x800000
}

// The cache keeps what recent frames drew within its budget, and never what this frame drew.
TEST_F(RenderTest, PictureCacheReleasesPicturesRecentFramesDidNotDraw) {
    PictureCache& cache = display->GetRenderer().Pictures();
    const size_t picture = 200u * 200 * 4;
    cache.SetBudget(picture * 2);
    Image& image = Widget({540, 960}, {400, 400});
    std::vector<PictureRef> pictures;
    for (int i = 0; i < 5; ++i) {
        pictures.push_back(Picture::FromSvg(kOpaqueGreen, "picture " + std::to_string(i)));
        image.sprite = pictures.back();
        display->RenderFrame();
        EXPECT_LE(cache.Bytes(), picture * 2) << i;
    }
    const size_t decodes = cache.DecodeCount();
    display->RenderFrame();  // the last two stay
    image.sprite = pictures[3];
    display->RenderFrame();
    EXPECT_EQ(cache.DecodeCount(), decodes);
    image.sprite = pictures[0];  // long gone: decoded again
    display->RenderFrame();
    EXPECT_EQ(cache.DecodeCount(), decodes + 1);

    // One frame drawing more than the budget keeps all of it rather than decode it again.
    cache.SetBudget(picture / 2);
    Image& second = Widget({540, 300}, {400, 400});
    second.sprite = pictures[1];
    display->RenderFrame();
    EXPECT_EQ(cache.TextureCount(), 2u);
    EXPECT_GT(cache.Bytes(), cache.Budget());

    pictures.clear();
    image.sprite = second.sprite = nullptr;
    display->RenderFrame();
    EXPECT_EQ(cache.TextureCount(), 0u);
}

TEST_F(RenderTest, TextIsDrawnInItsColourFromABoundedCache) {
    GameObject& object = engine.CreateObject("label");
    object.Transform().Place({0, 0}, {540, 960}, {1000, 300});
    Text& label = object.AddComponent<Text>();
    label.text = "███";  // full blocks: solid colour at the centre
    label.fontSize = 200;
    const Color colours[] = {Color::FromHex(0xFF0000FF), Color::FromHex(0x00FF00FF),
                             Color::FromHex(0x0000FFFF), Color::FromHex(0xFFFF00FF),
                             Color::FromHex(0x00FFFFFF), Color::FromHex(0xFF8000FF)};
    TextRenderer& text = display->GetRenderer().Text();
    for (const Color& colour : colours) {
        label.color = colour;
        display->RenderFrame();
        PictureRef frame = display->CaptureFrame();
        EXPECT_TRUE(Near(PixelAt(frame, {540, 960}),
                         (uint32_t{Color::ToByte(colour.r)} << 24) |
                             (uint32_t{Color::ToByte(colour.g)} << 16) |
                             (uint32_t{Color::ToByte(colour.b)} << 8) | 0xFF,
                         2));
    }
    EXPECT_EQ(text.TextureCount(), TextRenderer::kMaxColoursPerLine);
    // A fading label keeps its texture: the alpha is the draw's.
    label.color = colours[5].WithAlpha(0.5f);
    display->RenderFrame();
    EXPECT_EQ(text.TextureCount(), TextRenderer::kMaxColoursPerLine);
}

// Lines drawn once and never again (captions of stages played before, changing counters)
// go once the textures pass half a screen's worth of pixels; a frame's own lines always
// stay, however many it draws.
TEST_F(RenderTest, TextCacheDropsOldLinesPastItsBudgetButKeepsTheFramesOwn) {
    TextRenderer& text = display->GetRenderer().Text();
    const int width = display->Viewport().OutputWidth(), height = display->Viewport().OutputHeight();
    ASSERT_EQ(text.TextureBudget(), TextRenderer::TextureBudgetForOutput(width, height));
    EXPECT_EQ(TextRenderer::TextureBudgetForOutput(width, height),
              static_cast<size_t>(width * height * 4 / 2));
    EXPECT_EQ(TextRenderer::TextureBudgetForOutput(10, 10), TextRenderer::kMinTextureBytes);
    EXPECT_EQ(TextRenderer::TextureBudgetForOutput(10000, 10000), TextRenderer::kMaxTextureBytes);

    auto label = [&](int index) -> Text& {
        GameObject& object = engine.CreateObject("label");
        object.Transform().Place({0, 0}, {540, 200.0f + 30.0f * static_cast<float>(index % 50)}, {1000, 200});
        Text& line = object.AddComponent<Text>();
        line.text = "Caption number " + std::to_string(index);
        line.fontSize = 120;
        return line;
    };
    // One new line a frame, the one before put away: the bytes stay within the budget.
    for (int i = 0; i < 80; ++i) {
        Text& line = label(i);
        display->RenderFrame();
        EXPECT_LE(text.TextureBytes(), text.TextureBudget()) << "frame " << i;
        line.GetGameObject().SetActive(false);
    }
    EXPECT_LT(text.TextureCount(), 80u);
    // A frame that draws more than the budget keeps every line it drew, frame after frame.
    std::vector<Text*> many;
    for (int i = 100; i < 150; ++i) many.push_back(&label(i));
    display->RenderFrame();
    display->RenderFrame();
    EXPECT_GT(text.TextureBytes(), text.TextureBudget());
    EXPECT_GE(text.TextureCount(), many.size());
    const size_t kept = text.TextureCount();
    display->RenderFrame();
    EXPECT_EQ(text.TextureCount(), kept);
}

TEST_F(RenderTest, ScreenshotRequestIsWrittenWithTheNextFrame) {
    const auto file = temp / "next.png";
    ASSERT_TRUE(display->RequestScreenshot(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    engine.Step(1.0 / 60);
    EXPECT_TRUE(std::filesystem::exists(file));
    LogCapture log;
    EXPECT_FALSE(display->RequestScreenshot(temp / "no-such-folder" / "x.png"));
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace pn
