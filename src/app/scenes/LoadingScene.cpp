// Loading scene assembly. Everything is drawn from small SVGs made here, so the scene
// needs no files: a soft gradient, a paint palette over the title, and a pill-shaped bar.
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SceneParts.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "foundation/LoadSceneScript.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureRaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

constexpr Vec2 kBarSize{720, 56};
constexpr float kBarY = 560;
// The background colour behind the bar (the gradient is flat in that band), which the
// bar's frame uses to round its corners.
constexpr uint32_t kBarSurround = 0xF8E8EEFF;

const char* kBackgroundSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920" viewBox="0 0 1080 1920">
<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="1920">
<stop offset="0" stop-color="#FFF6E6"/><stop offset="0.5" stop-color="#FCEDEA"/>
<stop offset="0.66" stop-color="#F8E8EE"/><stop offset="0.76" stop-color="#F8E8EE"/>
<stop offset="1" stop-color="#EEDCF2"/>
</linearGradient></defs>
<rect width="1080" height="1920" fill="url(#g)"/>
<circle cx="120" cy="260" r="190" fill="#FFD9B8" opacity="0.35"/>
<circle cx="980" cy="520" r="150" fill="#C9E7F5" opacity="0.45"/>
<circle cx="70" cy="1640" r="140" fill="#CDEFD9" opacity="0.5"/>
<circle cx="1000" cy="1760" r="210" fill="#E6D4F7" opacity="0.45"/>
</svg>)svg";

const char* kPaletteSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="360" height="300" viewBox="0 0 360 300">
<path d="M180 18 C 290 18 345 85 345 150 C 345 205 300 220 262 212 C 228 205 212 222 222 250
C 232 280 205 292 176 292 C 80 292 15 228 15 152 C 15 78 82 18 180 18 Z"
 fill="#FFFDF8" stroke="#5B4A63" stroke-width="10" stroke-linejoin="round"/>
<circle cx="105" cy="110" r="30" fill="#F26B6B"/>
<circle cx="185" cy="78" r="30" fill="#F7B23B"/>
<circle cx="265" cy="112" r="30" fill="#5BBF7A"/>
<circle cx="92" cy="195" r="30" fill="#4A90D9"/>
<ellipse cx="168" cy="232" rx="26" ry="22" fill="#FFFFFF" stroke="#5B4A63" stroke-width="8"/>
</svg>)svg";

// A frame the size of the bar: the surround colour outside a pill-shaped hole, then a
// thin border, so the square fill beneath reads as rounded.
std::string BarFrameSvg() {
    const int w = static_cast<int>(kBarSize.x), h = static_cast<int>(kBarSize.y), r = h / 2;
    const std::string W = std::to_string(w), H = std::to_string(h), R = std::to_string(r);
    const std::string inner = std::to_string(w - r);
    char surround[8];
    std::snprintf(surround, sizeof surround, "#%06X", kBarSurround >> 8);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + W + "\" height=\"" + H +
           "\" viewBox=\"0 0 " + W + " " + H + "\"><path fill-rule=\"evenodd\" fill=\"" + surround +
           "\" d=\"M0 0 H" + W + " V" + H + " H0 Z M" + R + " 0 H" + inner + " A" + R + " " + R + " 0 0 1 " +
           inner + " " + H + " H" + R + " A" + R + " " + R + " 0 0 1 " + R +
           " 0 Z\"/><rect x=\"2\" y=\"2\" width=\"" + std::to_string(w - 4) + "\" height=\"" +
           std::to_string(h - 4) + "\" rx=\"" + std::to_string(r - 2) +
           "\" fill=\"none\" stroke=\"#5B4A63\" stroke-opacity=\"0.25\" stroke-width=\"3\"/></svg>";
}

// The background is soft, a gradient under four pale circles, so it is drawn from a raster a
// quarter of the canvas's size that the renderer scales up: the first frame of a start then
// rasterises a fraction of the pixels (at 540 x 960, some 3 ms instead of 13). Against the
// SVG drawn at full size no channel of any pixel differs by more than 16 of 255, and those only
// on the circles' rims (tests/app/scenes/LoadingSceneTest.cpp).
constexpr int kBackgroundRasterWidth = 270, kBackgroundRasterHeight = 480;

GameObject& PlaceCentered(Engine& engine, const char* name, GameObject* parent, Vec2 center, Vec2 size) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Place({0, 0}, center, size);
    return object;
}

}  // namespace

PictureRef LoadingBackgroundSvg() {
    return Picture::FromSvg(kBackgroundSvg, "loading background");
}

PictureRef LoadingBackground() {
    const PictureRef svg = LoadingBackgroundSvg();
    std::string why;
    std::optional<RgbaImage> raster =
        RasterisePicture(*svg, kBackgroundRasterWidth, kBackgroundRasterHeight, why);
    if (!raster) return svg;  // drawn from the SVG, which then says what is wrong with it
    return Picture::FromPixels(raster->width, raster->height, std::move(raster->rgba), svg->Name());
}

void BuildLoadingScene(Engine& engine) {
    GameObject& canvas = engine.CreateObject("LoadingCanvas");
    canvas.Transform().Stretch();
    canvas.AddComponent<Canvas>();

    GameObject& background = engine.CreateObject("Background", &canvas);
    background.Transform().Stretch();
    Image& backgroundImage = background.AddComponent<Image>();
    backgroundImage.sprite = LoadingBackground();
    backgroundImage.raycastTarget = false;

    GameObject& palette = PlaceCentered(engine, "Logo", &canvas, {540, 1260}, {360, 300});
    Image& paletteImage = palette.AddComponent<Image>();
    paletteImage.sprite = Picture::FromSvg(kPaletteSvg, "palette logo");
    paletteImage.raycastTarget = false;

    GameObject& title = PlaceCentered(engine, "Title", &canvas, {540, 1010}, {960, 170});
    AddLabel(title, "PaletteNest", 132, true, 0x4E3D58FF);

    GameObject& tagline = PlaceCentered(engine, "Tagline", &canvas, {540, 900}, {900, 70});
    AddLabel(tagline, UiText("One stroke makes it whole", "ひと筆でかんせい！"), 44, false, 0x8A7890FF);

    GameObject& bar = PlaceCentered(engine, "LoadingBar", &canvas, {540, kBarY}, kBarSize);
    ProgressBar& progress = bar.AddComponent<ProgressBar>();
    progress.color = Color::FromHex(0xF58A7BFF);
    progress.trackColor = Color::FromHex(0xFFFFFFFF);
    progress.raycastTarget = false;

    GameObject& frame = PlaceCentered(engine, "LoadingBarFrame", &canvas, {540, kBarY}, kBarSize);
    Image& frameImage = frame.AddComponent<Image>();
    frameImage.sprite = Picture::FromSvg(BarFrameSvg(), "loading bar frame");
    frameImage.raycastTarget = false;

    GameObject& caption = PlaceCentered(engine, "LoadingCaption", &canvas, {540, kBarY - 80}, {600, 60});
    AddLabel(caption, UiText("Loading...", "読み込み中..."), 38, false, 0x8A7890FF);

    GameObject& script = engine.CreateObject("LoadSceneScript");
    LoadSceneScript& loader = script.AddComponent<LoadSceneScript>();
    loader._progressBar = Ref<ProgressBar>(progress);
}

}  // namespace pn
