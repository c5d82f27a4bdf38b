// The stage view panel.
#include "app/scenes/stage/StageViewPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/CaptionCard.h"
#include "drawing/StageManager.h"

namespace pn {

using namespace stage_layout;

StageViewPanel BuildStageViewPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& viewObject = FullCanvas(engine, "ImageSet", &screen.canvas);
    ImageSet& view = viewObject.AddComponent<ImageSet>();
    view.imgBefore = Ref<Image>(AddPicture(FullCanvas(engine, "PictureBefore", &viewObject), nullptr));
    view.imgAfter = Ref<Image>(AddPicture(FullCanvas(engine, "PictureAfter", &viewObject), nullptr));
    GameObject& overlays = FullCanvas(engine, "StageOverlays", &viewObject);

    // Where no stage draws its subject (the content check proves it).
    GameObject& captions =
        Place(engine, "CaptionPanel", &screen.canvas,
              FromTop(kCaptionCard.Center().x, kCaptionCard.Center().y), kCaptionCard.Size());
    AddPicture(captions, game_art::Pill(static_cast<int>(kCaptionCard.width),
                                        static_cast<int>(kCaptionCard.height), "#FFFDF8", "#E6DCCF"));

    screen.manager._targetImageSet = Ref<ImageSet>(view);
    return {Ref<ImageSet>(view), Ref<GameObject>(overlays), Ref<GameObject>(captions)};
}

}  // namespace pn
