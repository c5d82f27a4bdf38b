// The drawing surface panel.
#include "app/scenes/stage/DrawingSurfacePanel.h"

#include "app/GameContent.h"
#include "app/scenes/GameSceneArt.h"
#include "app/scenes/stage/StageLayout.h"
#include "app/scenes/stage/StageObjects.h"
#include "app/scenes/stage/StageViewPanel.h"
#include "drawing/StageManager.h"
#include "foundation/LayerConstants.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"

namespace pn {

using namespace stage_layout;

DrawingSurfacePanel BuildDrawingSurfacePanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& surface =
        Place(engine, "DrawingSurface", &screen.canvas, {540, (kSurfaceBottom + kSurfaceTop) / 2},
              {1080, kSurfaceTop - kSurfaceBottom});
    surface.layer = LayerNo::DRAWABLE;
    surface.AddComponent<Image>().color = Color::Clear();

    GameObject& stroke = FullCanvas(engine, "StrokeLine", &surface);
    LineRenderer& strokeLine = stroke.AddComponent<LineRenderer>();
    strokeLine.width = 20;
    strokeLine.color = Color::FromHex(0x3D3447FF);
    GameObject& pencil = Place(engine, "Pencil", &surface, {540, 960}, {110, 110}, {0.05f, 0.05f});
    AddPicture(pencil, game_art::Pencil());
    LineDrawer& drawer = surface.AddComponent<LineDrawer>();
    drawer._lineRenderer = Ref<LineRenderer>(strokeLine);
    drawer._drawPencil = Ref<GameObject>(pencil);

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
