// Showing and hiding one stage's objects; absent optional objects are skipped.
#include "drawing/ImageSet.h"

namespace pn {
namespace {

void SetActiveIfPresent(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.Get()) o->SetActive(active);
}

// For component references the switch is on the owning game object, so everything on that object
// shows or hides together. A Ref<GameObject> still takes the plain overload above, since a
// non-template wins an equal match.
template <class T>
void SetActiveIfPresent(const Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

bool IsShown(const GameObject* object) {
    return object && object->ActiveSelf();
}

}  // namespace

// Reaches the stage's objects through the references now held. The two pictures are left out
// because they are reused for every stage.
void ImageSet::ClearCurrent() {
    SetActiveIfPresent(_navigation, false);
    SetActiveIfPresent(telopBefore, false);
    SetActiveIfPresent(telopAfter, false);
    SetActiveIfPresent(_answerLine, false);
    SetActiveIfPresent(_successArea, false);
    SetActiveIfPresent(_gifAniBefore, false);
    SetActiveIfPresent(_gifAniAfter, false);
}

void ImageSet::Init(const ImageSetObjects& model) {
    // Must run before the references below are overwritten, or the previous stage's objects could
    // no longer be hidden from here. StageManager has already marked them for destruction, but
    // they last until the end of the frame.
    ClearCurrent();
    Id = model.Id();
    if (Image* before = imgBefore.Get()) before->SetSprite(model.SpriteBefore);
    // With no unsolved picture the bars keep their earlier tone.
    if (LetterboxTone* tone = letterbox.Get(); tone && model.SpriteBefore) {
        const EdgeTones edges = EdgeTonesOf(*model.SpriteBefore);
        tone->color = edges.color;
        tone->sides = edges.sides;
    }
    if (Image* after = imgAfter.Get()) after->SetSprite(model.SpriteAfter);
    telopBefore = model.TelopBefore;
    telopAfter = model.TelopAfter;
    _answerLine = model.AnswerLine;
    _successArea = model.AnswerArea;
    _navigation = model.Nav;
    // Copied onto the view so that the judgement can take the view itself as its source of ranges.
    DistanceRange = model.Model.DistanceRange;
    WidthRange = model.Model.WidthRange;
    HeightRange = model.Model.HeightRange;
    _gifAniBefore = model.GifAnimationBefore;
    _gifAniAfter = model.GifAnimationAfter;
    _content = model.Model;

    // The answer line and guide are not switched on here: the line waits for ShowAnswerLine, and
    // StageManager sets the guide right after Init.
    SetActiveIfPresent(_successArea, true);
    SetActiveIfPresent(imgBefore, true);
    SetActiveIfPresent(imgAfter, false);
    SetActiveIfPresent(telopBefore, true);
    SetActiveIfPresent(telopAfter, false);
    SetActiveIfPresent(_gifAniBefore, true);
    SetActiveIfPresent(_gifAniAfter, false);
}

// The correct area stays active; StageManager ignores strokes once the stage is solved.
void ImageSet::SetImageAfter() {
    SetActiveIfPresent(imgBefore, false);
    SetActiveIfPresent(imgAfter, true);
    SetActiveIfPresent(telopBefore, false);
    SetActiveIfPresent(telopAfter, true);
    SetActiveIfPresent(_answerLine, false);
    SetActiveIfPresent(_navigation, false);
    SetActiveIfPresent(_gifAniBefore, false);
    SetActiveIfPresent(_gifAniAfter, true);
}

void ImageSet::ShowAnswerLine() {
    SetActiveIfPresent(_answerLine, true);
}

// StageManager passes true while the level is within the stage count: with 50 stages, level 50
// shows the guide and level 51 does not.
void ImageSet::SetNavigationActiveIfNeed(bool isActive) {
    SetActiveIfPresent(_navigation, isActive);
}

// Starts from the content stored by Init, then lays the public id and ranges over it, so changes
// made to those since Init are kept.
ImageSetObjects ImageSet::GetModel() const {
    ImageSetObjects model;
    model.Model = _content;
    model.Model.Id = Id;
    model.Model.DistanceRange = DistanceRange;
    model.Model.WidthRange = WidthRange;
    model.Model.HeightRange = HeightRange;
    if (const Image* before = imgBefore.Get()) model.SpriteBefore = before->sprite;
    if (const Image* after = imgAfter.Get()) model.SpriteAfter = after->sprite;
    model.AnswerArea = _successArea;
    model.TelopBefore = telopBefore;
    model.TelopAfter = telopAfter;
    model.AnswerLine = _answerLine;
    model.Nav = _navigation;
    model.GifAnimationBefore = _gifAniBefore;
    model.GifAnimationAfter = _gifAniAfter;
    return model;
}

// Read from the widget's object rather than a separate flag; false when there is no widget.
bool ImageSet::IsShowingAfter() const {
    const Image* after = imgAfter.Get();
    return after && IsShown(&after->GetGameObject());
}

bool ImageSet::IsAnswerLineShown() const {
    const LineRenderer* line = _answerLine.Get();
    return line && IsShown(&line->GetGameObject());
}

bool ImageSet::IsNavigationShown() const {
    return IsShown(_navigation.Get());
}

}  // namespace pn
