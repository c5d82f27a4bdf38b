// The look of one stage's objects; each is built hidden and shown by the stage view.
#include "app/scenes/stage/StageObjects.h"

#include <string>

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "drawing/FingerNav.h"
#include "drawing/FrameAnimation.h"
#include "drawing/HintLineLook.h"
#include "drawing/TelopLocalization.h"
#include "drawing/content/ContentPack.h"
#include "foundation/LayerConstants.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineDrawOn.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/SceneKit.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

// A caption label that shows its Japanese text on a Japanese device.
Ref<GameObject> BuildCaption(Engine& engine, const std::string& name, GameObject& panel,
                             const Caption& caption) {
    // The label is centred in the panel and raised by 4, as y runs down here: a 1000 x 200 panel
    // puts it at {500, 96}.
    const Vec2 panelSize = panel.Transform().Size();
    GameObject& object =
        ui::AddChild(engine, name, &panel, {panelSize.x / 2, panelSize.y / 2 - 4}, {900, 120});
    object.SetActive(false);
    Text& label = ui::AddLabel(object, caption.En, TextStyle::StageCaption, Palette::Ink);
    TelopLocalization& localization = object.AddComponent<TelopLocalization>();
    // The label is built with the English text; this component holds the label and the Japanese
    // text, so it can replace one with the other.
    localization._telop = Ref<Text>(label);
    localization._jpText = caption.Ja;
    return Ref<GameObject>(object);
}

// The image fills the parent and starts without a picture; the frames are loaded here, up front,
// and handed to the FrameAnimation that targets it.
Ref<GameObject> BuildAnimation(Engine& engine, const std::string& name, GameObject& parent,
                               const GifAnimation& gif, const ContentFileRule& rule) {
    GameObject& object = ui::AddFill(engine, name, &parent);
    object.SetActive(false);
    Image& image = ui::AddPicture(object, nullptr);
    FrameAnimation& animation = object.AddComponent<FrameAnimation>();
    animation.target = Ref<Image>(image);
    animation.frameSeconds = gif.FrameSeconds;
    // A frame that does not load is left out, so the list closes up with no empty entry: five
    // files with one unreadable give four frames, in their original order.
    for (const auto& frame : gif.Frames)
        if (PictureRef picture = Picture::Load(frame, rule)) animation.frames.push_back(std::move(picture));
    return Ref<GameObject>(object);
}

// The returned object is the circle's centre, and the finger is its child, offset by the radius.
// Turning the centre therefore carries the finger round the circle.
Ref<GameObject> BuildFingerGuide(Engine& engine, const std::string& name, GameObject& parent,
                                 const FingerGuide& guide) {
    constexpr Vec2 kPivotSize{10, 10};
    GameObject& pivot = ui::AddChildAtWorld(engine, name, &parent, guide.Pivot, kPivotSize);
    pivot.SetActive(false);
    // The fingertip (the picture's left edge, mid-height) rides on the circle.
    GameObject& finger = ui::AddChild(engine, "Finger", &pivot, kPivotSize / 2 + Vec2{guide.Radius, 0},
                                      {150, 98}, {0.04f, 0.5f});
    ui::AddPicture(finger, game_art::Finger());
    FingerNav& nav = pivot.AddComponent<FingerNav>();
    nav.finger = Ref<GameObject>(finger);
    return Ref<GameObject>(pivot);
}

// Two renderers on one object follow the same points, a halo and the line itself. Only the line is
// returned, but both share the object, so activating that object shows them together.
Ref<LineRenderer> BuildAnswerLine(Engine& engine, const std::string& name, GameObject& parent,
                                  const std::vector<Vec2>& points) {
    // A line needs two points. With fewer, no object is created and the ref is empty, so users of
    // AnswerLine must expect that.
    if (points.size() < 2) return nullptr;
    GameObject& object = ui::AddFill(engine, name, &parent);
    object.SetActive(false);
    std::vector<Vec3> positions;
    for (Vec2 p : points) positions.emplace_back(p, 0.0f);
    LineRenderer& halo = object.AddComponent<LineRenderer>();
    halo.SetPositions(positions);
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.SetPositions(positions);
    // The look is set on both renderers in one call, and the argument order matters: halo first,
    // then line.
    HintLineLook::Apply(halo, line);
    // Shown, the hint is drawn on like a stroke rather than appearing at once.
    object.AddComponent<LineDrawOn>().seconds = 0.7;
    return Ref<LineRenderer>(line);
}

// The invisible correct area: a raycast target on the "CorrectArea" layer whose hit shape
// is the stage's polygons. It spans the canvas from the lower-left corner, so its own
// space is world space.
Ref<Image> BuildAnswerArea(Engine& engine, const std::string& name, GameObject& surface,
                           const ImageSetModel& model) {
    GameObject& object = ui::AddChildAtWorld(engine, name, &surface, {0, 0}, kCanvasSize, {0, 0});
    object.SetActive(false);
    object.layer = LayerNo::CORRECT_AREA;
    Image& area = object.AddComponent<Image>();
    area.color = Color::Clear();
    area.raycastTarget = true;
    for (const AreaPolygon& polygon : model.AnswerArea) area.hitPolygons.push_back(polygon);
    return Ref<Image>(area);
}

}  // namespace

// Builds nothing itself but returns a function that makes one stage's objects per call. The engine
// is captured by reference and must outlive that function; the parents and the file rule are held
// by value.
StageManager::StageObjectBuilder MakeStageObjectBuilder(Engine& engine, StageObjectParents parents,
                                                        std::filesystem::path packDir) {
    const ContentFileRule rule{std::move(packDir), MAX_PICTURE_BYTES};
    return [&engine, parents, rule](const ImageSetModel& model) {
        // Ends each object's name, so stages can be told apart in the scene: Id 7 gives
        // CaptionBefore7 and CorrectArea7.
        const std::string id = std::to_string(model.Id);
        ImageSetObjects stage;
        stage.Model = model;
        stage.SpriteBefore = Picture::Load(model.SpriteBefore, rule);
        stage.SpriteAfter = Picture::Load(model.SpriteAfter, rule);
        // Parents are looked up on each call, not when the function is made. If one is gone, its
        // group is skipped and the matching refs in the result stay unset.
        if (GameObject* overlays = parents.overlays.Get()) {
            if (model.GifAnimationBefore)
                stage.GifAnimationBefore = BuildAnimation(engine, "AnimationBefore" + id, *overlays,
                                                          *model.GifAnimationBefore, rule);
            if (model.GifAnimationAfter)
                stage.GifAnimationAfter =
                    BuildAnimation(engine, "AnimationAfter" + id, *overlays, *model.GifAnimationAfter, rule);
            // Needs no check here, unlike the optional animations and finger guide, because
            // BuildAnswerLine itself handles a stage with too few points.
            stage.AnswerLine = BuildAnswerLine(engine, "AnswerLine" + id, *overlays, model.AnswerLine);
            if (model.Nav) stage.Nav = BuildFingerGuide(engine, "FingerGuide" + id, *overlays, *model.Nav);
        }
        if (GameObject* captions = parents.captions.Get()) {
            stage.TelopBefore = BuildCaption(engine, "CaptionBefore" + id, *captions, model.TelopBefore);
            stage.TelopAfter = BuildCaption(engine, "CaptionAfter" + id, *captions, model.TelopAfter);
        }
        if (GameObject* surface = parents.surface.Get())
            stage.AnswerArea = BuildAnswerArea(engine, "CorrectArea" + id, *surface, model);
        return stage;
    };
}

}  // namespace pn
