// The stage view panel.
#include "app/scenes/stage/StageViewPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "drawing/CaptionCard.h"
#include "drawing/StageManager.h"
#include "platform/ui/LetterboxTone.h"
#include "platform/ui/SceneKit.h"

namespace pn {

// Builds the stage's picture view and its caption card, and gives the view to the stage manager.
// The two pictures and the overlay layer are children of the view, while the caption panel hangs
// directly on the canvas. The returned references let later builders reach the view and both
// parents.
StageViewPanel BuildStageViewPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& viewObject = ui::AddFill(engine, "ImageSet", &screen.canvas);
    ImageSet& view = viewObject.AddComponent<ImageSet>();
    view.letterbox = Ref<LetterboxTone>(viewObject.AddComponent<LetterboxTone>());
    // Both pictures start without an image, as no stage is chosen yet.
    view.imgBefore = Ref<Image>(ui::AddPicture(ui::AddFill(engine, "PictureBefore", &viewObject), nullptr));
    view.imgAfter = Ref<Image>(ui::AddPicture(ui::AddFill(engine, "PictureAfter", &viewObject), nullptr));
    // Created after the two pictures so that it lies over them.
    GameObject& overlays = ui::AddFill(engine, "StageOverlays", &viewObject);

    // Where no stage draws its subject (the content check proves it).
    GameObject& captions =
        ui::AddChild(engine, "CaptionPanel", &screen.canvas, kCaptionCard.Center(), kCaptionCard.Size());
    ui::AddPicture(captions, game_art::Pill(static_cast<int>(kCaptionCard.width),
                                            static_cast<int>(kCaptionCard.height), "#FFFDF8", "#E6DCCF"));

    screen.manager._targetImageSet = Ref<ImageSet>(view);
    return {Ref<ImageSet>(view), Ref<GameObject>(overlays), Ref<GameObject>(captions)};
}

}  // namespace pn
