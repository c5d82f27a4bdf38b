// The stage view panel.
#include "app/scenes/stage/StageViewPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/StageManager.h"

namespace pn {

using namespace stage_layout;

// Builds the view that holds a stage's two pictures, with an overlay layer above them and a
// caption panel beside the view on the canvas. The view goes to the stage manager, and the overlay
// and caption parents are returned for later panels.
StageViewPanel BuildStageViewPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& viewObject = FullCanvas(engine, "ImageSet", &screen.canvas);
    ImageSet& view = viewObject.AddComponent<ImageSet>();
    // Both pictures start without a sprite. Creation order matters: before, after, then overlays
    // on top.
    view.imgBefore = Ref<Image>(AddPicture(FullCanvas(engine, "PictureBefore", &viewObject), nullptr));
    view.imgAfter = Ref<Image>(AddPicture(FullCanvas(engine, "PictureAfter", &viewObject), nullptr));
    GameObject& overlays = FullCanvas(engine, "StageOverlays", &viewObject);

    GameObject& captions = Place(engine, "CaptionPanel", &screen.canvas, FromTop(540, 1505), {1000, 160});
    AddPicture(captions, game_art::Pill(1000, 160, "#FFFDF8", "#E6DCCF"));

    screen.manager._targetImageSet = Ref<ImageSet>(view);
    return {Ref<ImageSet>(view), Ref<GameObject>(overlays), Ref<GameObject>(captions)};
}

}  // namespace pn
