// The drawing surface panel.
#include "app/scenes/stage/DrawingSurfacePanel.h"

#include "app/GameContent.h"
#include "app/scenes/GameSceneArt.h"
#include "app/scenes/stage/StageObjects.h"
#include "app/scenes/stage/StageViewPanel.h"
#include "drawing/StageManager.h"
#include "foundation/LayerConstants.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/SceneKit.h"

namespace pn {
namespace {

// The drawing surface spans the canvas between the top bar and the caption (from the top).
constexpr float kSurfaceTop = 260, kSurfaceBottom = 1560;

}  // namespace

// Builds the surface, its stroke line and pencil, and hands the stage manager a builder for each
// stage's objects. The stage view is looked up first; without it the overlay and caption parents
// stay empty.
DrawingSurfacePanel BuildDrawingSurfacePanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    // Centred at (260 + 1560) / 2 = 910 with a height of 1300, which spans exactly from top to
    // bottom.
    GameObject& surface =
        ui::AddChild(engine, "DrawingSurface", &screen.canvas, {540, (kSurfaceTop + kSurfaceBottom) / 2},
                     {1080, kSurfaceBottom - kSurfaceTop});
    surface.layer = LayerNo::DRAWABLE;
    surface.AddComponent<Image>().color = Color::Clear();

    // The stroke's points are world points; its object only holds the line.
    GameObject& stroke = ui::AddFill(engine, "StrokeLine", &surface);
    LineRenderer& strokeLine = stroke.AddComponent<LineRenderer>();
    strokeLine.width = 20;
    strokeLine.color = Color::FromHex(0x3D3447FF);
    // The pivot lies 0.05 x 110 = 5.5 units in from a corner of the picture, so the marker's
    // position names a point near that corner and not its middle.
    GameObject& pencil = ui::AddChild(engine, "Pencil", &surface, {540, 700}, {110, 110}, {0.05f, 0.05f});
    ui::AddPicture(pencil, game_art::Pencil());
    LineDrawer& drawer = surface.AddComponent<LineDrawer>();
    drawer._lineRenderer = Ref<LineRenderer>(strokeLine);
    drawer._drawPencil = Ref<GameObject>(pencil);

    // These references go into the builder, so they must be filled before it is made.
    StageObjectParents parents;
    parents.surface = Ref<GameObject>(surface);
    if (const StageViewPanel* view = screen.Find<StageViewPanel>()) {
        parents.overlays = view->overlays;
        parents.captions = view->captions;
    }
    screen.manager._buildStageObjects = MakeStageObjectBuilder(engine, parents, screen.content.packDir);
    return {Ref<GameObject>(surface), Ref<LineDrawer>(drawer)};
}

}  // namespace pn
