// The stage view: shows the current stage unsolved or solved. Every stage's scene objects
// (captions, answer line, guide, animations, correct area) are built in advance and
// hidden; Init hides the previous stage's and shows the new one's, so only the current
// stage is ever visible. The two pictures belong to the view; the rest is borrowed.
#pragma once

#include "drawing/ImageSetModel.h"
#include "drawing/RangeFloat.h"
#include "platform/engine/Engine.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/LetterboxTone.h"
#include "platform/ui/LineRenderer.h"

namespace pn {

// One stage as the scene holds it: its content with the pictures loaded and the scene
// objects built for it. The correct area and both captions are always present; the
// answer line, guide and animations may be absent.
struct ImageSetObjects {
    ImageSetModel Model;
    Ref<Image> AnswerArea;
    PictureRef SpriteBefore;
    PictureRef SpriteAfter;
    Ref<GameObject> TelopBefore;
    Ref<GameObject> TelopAfter;
    Ref<LineRenderer> AnswerLine;
    Ref<GameObject> Nav;
    Ref<GameObject> GifAnimationBefore;
    Ref<GameObject> GifAnimationAfter;
    int32_t Id() const { return Model.Id; }
};

class ImageSet final : public Component {
public:
    int32_t Id = 0;
    // Scene values: the view's own picture widgets.
    Ref<Image> imgBefore;
    Ref<Image> imgAfter;
    // The window's bars take the unsolved picture's edge tone; null for black bars.
    Ref<LetterboxTone> letterbox;

    // The current stage's ranges, read by the judgement.
    RangeFloat DistanceRange;
    RangeFloat WidthRange;
    RangeFloat HeightRange;

    // Makes MODEL the current stage and shows it unsolved.
    void Init(const ImageSetObjects& model);
    // The solved state: finished picture and caption, answer line and guide hidden.
    void SetImageAfter();
    void ShowAnswerLine();
    void SetNavigationActiveIfNeed(bool isActive);
    // A record filled from what the view shows now.
    ImageSetObjects GetModel() const;

    bool IsShowingAfter() const;
    bool IsAnswerLineShown() const;
    bool IsNavigationShown() const;

private:
    void ClearCurrent();

    Ref<GameObject> telopBefore;
    Ref<GameObject> telopAfter;
    Ref<LineRenderer> _answerLine;
    Ref<GameObject> _navigation;
    Ref<Image> _successArea;
    Ref<GameObject> _gifAniBefore;
    Ref<GameObject> _gifAniAfter;
    ImageSetModel _content;
};

}  // namespace pn
