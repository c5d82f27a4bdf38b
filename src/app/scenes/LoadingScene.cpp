// Loading scene assembly: a soft gradient, a paint palette over the title, and a pill-shaped
// bar, drawn from the content pack's ui folder.
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SceneParts.h"

#include <future>
#include <optional>
#include <string>
#include <utility>

#include "foundation/LoadSceneScript.h"
#include "platform/engine/Engine.h"
#include "platform/render/PictureRaster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SceneKit.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

constexpr Vec2 kBarSize{720, 56};
constexpr float kBarY = 1360;  // from the top
// The background colour behind the bar (the gradient is flat in that band), which the
// bar's frame uses to round its corners.
constexpr uint32_t kBarSurround = 0xF8E8EEFF;

// The background is soft, a gradient under four pale circles, so it is drawn from a raster a
// quarter of the canvas's size that the renderer scales up: the first frame of a start then
// rasterises a fraction of the pixels (at 540 x 960, some 3 ms instead of 13). Against the
// SVG drawn at full size no channel of any pixel differs by more than 16 of 255, and those only
// on the circles' rims (tests/app/scenes/LoadingSceneTest.cpp).
constexpr int kBackgroundRasterWidth = 270, kBackgroundRasterHeight = 480;

}  // namespace

PictureRef LoadingBackgroundSvg() {
    return UiPicture("loading_background");
}

namespace {

PictureRef RasteriseLoadingBackground() {
    const PictureRef svg = LoadingBackgroundSvg();
    std::string why;
    std::optional<RgbaImage> raster =
        RasterisePicture(*svg, kBackgroundRasterWidth, kBackgroundRasterHeight, why);
    if (!raster) return svg;  // drawn from the SVG, which then says what is wrong with it
    return Picture::FromPixels(raster->width, raster->height, std::move(raster->rgba), svg->Name());
}

// The background started by StartLoadingBackground, until a scene takes it.
std::future<PictureRef>& StartedBackground() {
    static std::future<PictureRef> started;
    return started;
}

}  // namespace

void StartLoadingBackground() {
#ifndef __EMSCRIPTEN__  // a page may have no threads; there the scene rasterises it itself
    std::future<PictureRef>& started = StartedBackground();
    if (!started.valid()) started = std::async(std::launch::async, RasteriseLoadingBackground);
#endif
}

PictureRef LoadingBackground() {
    std::future<PictureRef>& started = StartedBackground();
    return started.valid() ? started.get() : RasteriseLoadingBackground();
}

PictureRef LoadingBarTrack() {
    return Picture::FromPixels(1, 1, {0xFF, 0xFF, 0xFF, 0xFF}, "loading_bar_track");
}

void BuildLoadingScene(Engine& engine) {
    GameObject& canvas = engine.CreateObject("LoadingCanvas");
    canvas.Transform().Stretch();
    canvas.AddComponent<Canvas>();

    ui::AddPicture(ui::AddFill(engine, "Background", &canvas), LoadingBackground());
    ui::AddPicture(ui::AddChild(engine, "Logo", &canvas, {540, 660}, {360, 300}), UiPicture("loading_logo"));
    ui::AddLabel(engine, "Title", &canvas, {540, 910}, {960, 170}, UiText("loading.title"), TextStyle::Logo,
                 Palette::Ink);
    ui::AddLabel(engine, "Tagline", &canvas, {540, 1020}, {900, 70}, UiText("loading.tagline"),
                 TextStyle::Body, Palette::Faint);

    GameObject& bar = ui::AddChild(engine, "LoadingBar", &canvas, {540, kBarY}, kBarSize);
    ProgressBar& progress = bar.AddComponent<ProgressBar>();
    progress.color = Color::FromHex(0xF58A7BFF);
    progress.trackColor = Color::FromHex(0xFFFFFFFF);
    progress.trackSprite = LoadingBarTrack();
    progress.raycastTarget = false;
    ui::AddPicture(
        ui::AddChild(engine, "LoadingBarFrame", &canvas, {540, kBarY}, kBarSize),
        UiTemplatePicture("loading_bar_frame", {{"width", std::to_string(static_cast<int>(kBarSize.x))},
                                                {"height", std::to_string(static_cast<int>(kBarSize.y))},
                                                {"surround", SvgColour(kBarSurround)}}));
    ui::AddLabel(engine, "LoadingCaption", &canvas, {540, kBarY + 80}, {600, 60}, UiText("loading.caption"),
                 TextStyle::Small, Palette::Faint);

    GameObject& script = engine.CreateObject("LoadSceneScript");
    LoadSceneScript& loader = script.AddComponent<LoadSceneScript>();
    loader._progressBar = Ref<ProgressBar>(progress);
}

}  // namespace pn
