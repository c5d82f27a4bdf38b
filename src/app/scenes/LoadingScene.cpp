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

}  // namespace

void BuildLoadingScene(Engine& engine) {
    GameObject& canvas = engine.CreateObject("LoadingCanvas");
    canvas.Transform().Stretch();
    canvas.AddComponent<Canvas>();

    ui::AddPicture(ui::AddFill(engine, "Background", &canvas), UiPicture("loading_background"));
    ui::AddPicture(ui::AddChild(engine, "Logo", &canvas, {540, 660}, {360, 300}), UiPicture("loading_logo"));
    ui::AddLabel(engine, "Title", &canvas, {540, 910}, {960, 170}, UiText("loading.title"), TextStyle::Logo,
                 Palette::Ink);
    ui::AddLabel(engine, "Tagline", &canvas, {540, 1020}, {900, 70}, UiText("loading.tagline"),
                 TextStyle::Body, Palette::Faint);

    GameObject& bar = ui::AddChild(engine, "LoadingBar", &canvas, {540, kBarY}, kBarSize);
    ProgressBar& progress = bar.AddComponent<ProgressBar>();
    progress.color = Color::FromHex(0xF58A7BFF);
    progress.trackColor = Color::FromHex(0xFFFFFFFF);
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
