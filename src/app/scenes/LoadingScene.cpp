// Loading scene assembly: a soft gradient, a paint palette over the title, and a pill-shaped
// bar, drawn from the content pack's ui folder.
#include "app/scenes/LoadingScene.h"
#include "app/scenes/SceneParts.h"

#include <string>

#include "foundation/LoadSceneScript.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

constexpr Vec2 kBarSize{720, 56};
constexpr float kBarY = 560;
// The background colour behind the bar (the gradient is flat in that band), which the
// bar's frame uses to round its corners.
constexpr uint32_t kBarSurround = 0xF8E8EEFF;

GameObject& PlaceCentered(Engine& engine, const char* name, GameObject* parent, Vec2 center, Vec2 size) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Place({0, 0}, center, size);
    return object;
}

}  // namespace

void BuildLoadingScene(Engine& engine) {
    GameObject& canvas = engine.CreateObject("LoadingCanvas");
    canvas.Transform().Stretch();
    canvas.AddComponent<Canvas>();

    GameObject& background = engine.CreateObject("Background", &canvas);
    background.Transform().Stretch();
    Image& backgroundImage = background.AddComponent<Image>();
    backgroundImage.sprite = UiPicture("loading_background");
    backgroundImage.raycastTarget = false;

    GameObject& palette = PlaceCentered(engine, "Logo", &canvas, {540, 1260}, {360, 300});
    Image& paletteImage = palette.AddComponent<Image>();
    paletteImage.sprite = UiPicture("loading_logo");
    paletteImage.raycastTarget = false;

    GameObject& title = PlaceCentered(engine, "Title", &canvas, {540, 1010}, {960, 170});
    AddLabel(title, UiText("loading.title"), 132, true, 0x4E3D58FF);

    GameObject& tagline = PlaceCentered(engine, "Tagline", &canvas, {540, 900}, {900, 70});
    AddLabel(tagline, UiText("loading.tagline"), 44, false, 0x8A7890FF);

    GameObject& bar = PlaceCentered(engine, "LoadingBar", &canvas, {540, kBarY}, kBarSize);
    ProgressBar& progress = bar.AddComponent<ProgressBar>();
    progress.color = Color::FromHex(0xF58A7BFF);
    progress.trackColor = Color::FromHex(0xFFFFFFFF);
    progress.raycastTarget = false;

    GameObject& frame = PlaceCentered(engine, "LoadingBarFrame", &canvas, {540, kBarY}, kBarSize);
    Image& frameImage = frame.AddComponent<Image>();
    frameImage.sprite =
        UiTemplatePicture("loading_bar_frame", {{"width", std::to_string(static_cast<int>(kBarSize.x))},
                                                {"height", std::to_string(static_cast<int>(kBarSize.y))},
                                                {"surround", SvgColour(kBarSurround)}});
    frameImage.raycastTarget = false;

    GameObject& caption = PlaceCentered(engine, "LoadingCaption", &canvas, {540, kBarY - 80}, {600, 60});
    AddLabel(caption, UiText("loading.caption"), 38, false, 0x8A7890FF);

    GameObject& script = engine.CreateObject("LoadSceneScript");
    LoadSceneScript& loader = script.AddComponent<LoadSceneScript>();
    loader._progressBar = Ref<ProgressBar>(progress);
}

}  // namespace pn
