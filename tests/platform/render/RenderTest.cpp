// Drawing through the headless display: pictures, text, lines, read-back and PNG files.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/PictureCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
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
    PictureRef png = Picture::Load(file);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->GetFormat(), Picture::Format::Raster);
    Widget({270, 480}, {200, 200}).sprite = png;
    PictureRef frame = display->CaptureFrame();
    EXPECT_TRUE(Near(PixelAt(frame, {270, 480}), 0x00C000FF));
    EXPECT_TRUE(Near(PixelAt(frame, {800, 1500}), kBackground));
}

TEST_F(RenderTest, BadPicturesAreReportedOnceAndDrawNothing) {
    LogCapture log;
    EXPECT_EQ(Picture::Load(temp / "missing.svg"), nullptr);
    EXPECT_TRUE(log.Contains("picture cannot be read: " + (temp / "missing.svg").string()));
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
