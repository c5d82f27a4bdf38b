// Game scene assembly, portrait: the level label and coin counter at the top, the stage
// picture filling the canvas with its caption below, the drawing surface over the picture,
// the hint button, and the Next button with confetti over a solved stage. Draw order is
// creation order, so the surface lies over the pictures and the buttons over the surface.
#include "app/scenes/GameScene.h"
#include "app/scenes/SceneParts.h"

#include <string>

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/ServiceObjects.h"
#include "drawing/FingerNav.h"
#include "drawing/FrameAnimation.h"
#include "drawing/HintBtn.h"
#include "drawing/ImageSet.h"
#include "drawing/LineDrawer.h"
#include "drawing/StageCatalog.h"
#include "drawing/StageManager.h"
#include "drawing/TelopLocalization.h"
#include "economy/DiamondAnimator.h"
#include "economy/TotalCoinObserver.h"
#include "economy/TotalCoinTextSetter.h"
#include "foundation/LayerConstants.h"
#include "foundation/TapticActiveManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

constexpr uint32_t kInk = 0x4E3D58FF;
// The drawing surface spans the canvas between the top bar and the caption (world y).
constexpr float kSurfaceBottom = 360;
constexpr float kSurfaceTop = 1660;

// Picture coordinates (y down) to world (y up).
Vec2 FromTop(float x, float y) {
    return {x, kCanvasSize.y - y};
}

GameObject& Place(Engine& engine, const std::string& name, GameObject* parent, Vec2 worldCenter, Vec2 size,
                  Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Place({0.5f, 0.5f}, {}, size, pivot);
    object.Transform().SetWorldPosition(worldCenter);
    return object;
}

Image& AddPicture(GameObject& object, PictureRef picture, bool raycast = false) {
    Image& image = object.AddComponent<Image>();
    image.sprite = std::move(picture);
    image.raycastTarget = raycast;
    return image;
}

GameObject& FullCanvas(Engine& engine, const std::string& name, GameObject* parent) {
    return Place(engine, name, parent, kCanvasSize / 2, kCanvasSize);
}

// A caption label that shows its Japanese text on a Japanese device.
Ref<GameObject> BuildCaption(Engine& engine, const std::string& name, GameObject& panel,
                             const Caption& caption) {
    GameObject& object = engine.CreateObject(name, &panel);
    object.Transform().Place({0.5f, 0.5f}, {0, 4}, {900, 120});
    Text& label = AddLabel(object, caption.En, 58, true, kInk);
    TelopLocalization& localization = object.AddComponent<TelopLocalization>();
    localization._telop = Ref<Text>(label);
    localization._jpText = caption.Ja;
    object.SetActive(false);
    return Ref<GameObject>(object);
}

Ref<GameObject> BuildAnimation(Engine& engine, const std::string& name, GameObject& parent,
                               const GifAnimation& gif) {
    GameObject& object = FullCanvas(engine, name, &parent);
    Image& image = AddPicture(object, nullptr);
    FrameAnimation& animation = object.AddComponent<FrameAnimation>();
    animation.target = Ref<Image>(image);
    animation.frameSeconds = gif.FrameSeconds;
    for (const auto& frame : gif.Frames)
        if (PictureRef picture = Picture::Load(frame)) animation.frames.push_back(std::move(picture));
    object.SetActive(false);
    return Ref<GameObject>(object);
}

Ref<GameObject> BuildFingerGuide(Engine& engine, const std::string& name, GameObject& parent,
                                 const FingerGuide& guide) {
    GameObject& pivot = Place(engine, name, &parent, guide.Pivot, {10, 10});
    // The fingertip (the picture's left edge, mid-height) rides on the circle.
    GameObject& finger = engine.CreateObject("Finger", &pivot);
    finger.Transform().Place({0.5f, 0.5f}, {guide.Radius, 0}, {150, 98}, {0.04f, 0.5f});
    AddPicture(finger, game_art::Finger());
    FingerNav& nav = pivot.AddComponent<FingerNav>();
    nav.finger = Ref<GameObject>(finger);
    pivot.SetActive(false);
    return Ref<GameObject>(pivot);
}

Ref<LineRenderer> BuildAnswerLine(Engine& engine, const std::string& name, GameObject& parent,
                                  const std::vector<Vec2>& points) {
    if (points.size() < 2) return nullptr;
    GameObject& object = FullCanvas(engine, name, &parent);
    LineRenderer& line = object.AddComponent<LineRenderer>();
    line.width = 22;
    line.color = Color::FromHex(0xF2668BD0);
    std::vector<Vec3> positions;
    for (Vec2 p : points) positions.emplace_back(p, 0.0f);
    line.SetPositions(positions);
    object.SetActive(false);
    return Ref<LineRenderer>(line);
}

// The invisible correct area: a raycast target on the "CorrectArea" layer whose hit shape
// is the stage's polygons. It spans the canvas from the lower-left corner, so its own
// space is world space.
Ref<Image> BuildAnswerArea(Engine& engine, const std::string& name, GameObject& surface,
                           const ImageSetModel& model) {
    GameObject& object = Place(engine, name, &surface, {0, 0}, kCanvasSize, {0, 0});
    object.layer = LayerNo::CORRECT_AREA;
    Image& area = object.AddComponent<Image>();
    area.color = Color::Clear();
    area.raycastTarget = true;
    for (const AreaPolygon& polygon : model.AnswerArea) area.hitPolygons.push_back(polygon);
    object.SetActive(false);
    return Ref<Image>(area);
}

ParticleSystem& BuildConfetti(Engine& engine, const std::string& name, GameObject* parent, Vec2 at,
                              float tilt) {
    GameObject& object = Place(engine, name, parent, at, {10, 10});
    object.Transform().rotation = tilt;
    ParticleSystem& confetti = object.AddComponent<ParticleSystem>();
    confetti.raycastTarget = false;
    confetti.spreadDegrees = 28;
    confetti.burstCount = 110;
    return confetti;
}

Button& BuildButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                    PictureRef face) {
    GameObject& object = Place(engine, name, parent, at, size);
    Image& image = AddPicture(object, std::move(face), true);
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(image);
    return button;
}

}  // namespace

void BuildGameScene(Engine& engine, const StageCatalog& stages) {
    BuildServiceObjects(engine);

    engine.CreateObject("TapticActiveManager").AddComponent<TapticActiveManager>();
    engine.CreateObject("TotalCoinObserver").AddComponent<TotalCoinObserver>();

    GameObject& canvas = engine.CreateObject("GameCanvas");
    canvas.Transform().Stretch();
    canvas.AddComponent<Canvas>();

    // The stage view and every stage's objects, hidden until their stage is current.
    GameObject& view = FullCanvas(engine, "ImageSet", &canvas);
    ImageSet& imageSet = view.AddComponent<ImageSet>();
    imageSet.imgBefore = Ref<Image>(AddPicture(FullCanvas(engine, "PictureBefore", &view), nullptr));
    imageSet.imgAfter = Ref<Image>(AddPicture(FullCanvas(engine, "PictureAfter", &view), nullptr));
    GameObject& overlays = FullCanvas(engine, "StageOverlays", &view);

    GameObject& captionPanel = Place(engine, "CaptionPanel", &canvas, FromTop(540, 1615), {1000, 160});
    AddPicture(captionPanel, game_art::Pill(1000, 160, "#FFFDF8", "#E6DCCF"));

    GameObject& surface = Place(engine, "DrawingSurface", &canvas, {540, (kSurfaceBottom + kSurfaceTop) / 2},
                                {1080, kSurfaceTop - kSurfaceBottom});
    surface.layer = LayerNo::DRAWABLE;
    Image& surfaceImage = surface.AddComponent<Image>();
    surfaceImage.color = Color::Clear();

    StageManager* manager = nullptr;
    GameObject& managerObject = engine.CreateObject("StageManager");
    manager = &managerObject.AddComponent<StageManager>();
    for (const ImageSetModel& model : stages.Models()) {
        const std::string id = std::to_string(model.Id);
        ImageSetObjects stage;
        stage.Model = model;
        stage.SpriteBefore = Picture::Load(model.SpriteBefore);
        stage.SpriteAfter = Picture::Load(model.SpriteAfter);
        if (model.GifAnimationBefore)
            stage.GifAnimationBefore =
                BuildAnimation(engine, "AnimationBefore" + id, overlays, *model.GifAnimationBefore);
        if (model.GifAnimationAfter)
            stage.GifAnimationAfter =
                BuildAnimation(engine, "AnimationAfter" + id, overlays, *model.GifAnimationAfter);
        stage.AnswerLine = BuildAnswerLine(engine, "AnswerLine" + id, overlays, model.AnswerLine);
        if (model.Nav) stage.Nav = BuildFingerGuide(engine, "FingerGuide" + id, overlays, *model.Nav);
        stage.TelopBefore = BuildCaption(engine, "CaptionBefore" + id, captionPanel, model.TelopBefore);
        stage.TelopAfter = BuildCaption(engine, "CaptionAfter" + id, captionPanel, model.TelopAfter);
        stage.AnswerArea = BuildAnswerArea(engine, "CorrectArea" + id, surface, model);
        manager->ImageSetModelList().push_back(std::move(stage));
    }

    GameObject& stroke = FullCanvas(engine, "StrokeLine", &surface);
    LineRenderer& strokeLine = stroke.AddComponent<LineRenderer>();
    strokeLine.width = 20;
    strokeLine.color = Color::FromHex(0x3D3447FF);
    GameObject& pencil = Place(engine, "Pencil", &surface, {540, 960}, {110, 110}, {0.05f, 0.05f});
    AddPicture(pencil, game_art::Pencil());
    LineDrawer& drawer = surface.AddComponent<LineDrawer>();
    drawer._lineRenderer = Ref<LineRenderer>(strokeLine);
    drawer._drawPencil = Ref<GameObject>(pencil);

    // Top bar: the level label in the middle, the coin counter on the right.
    GameObject& level = Place(engine, "LevelLabel", &canvas, FromTop(540, 150), {440, 130});
    Text& levelLabel = AddLabel(level, "Level1", 84, true, kInk);
    GameObject& counter = Place(engine, "CoinCounter", &canvas, FromTop(912, 150), {280, 112});
    AddPicture(counter, game_art::Pill(280, 112, "#FFFFFF", "#D9CCE0"));
    GameObject& coinIcon = Place(engine, "CoinIcon", &counter, FromTop(822, 146), {80, 80});
    AddPicture(coinIcon, game_art::Diamond());
    GameObject& coinText = Place(engine, "CoinText", &counter, FromTop(945, 146), {150, 90});
    Text& coinLabel = AddLabel(coinText, "0", 60, true, kInk);
    TotalCoinTextSetter& coinSetter = counter.AddComponent<TotalCoinTextSetter>();
    coinSetter._totalCoinText = Ref<Text>(coinLabel);

    Button& hintButton = BuildButton(engine, "HintButton", &canvas, FromTop(975, 330), {140, 140},
                                     game_art::Pill(140, 140, "#FFF6C9", "#E8C547"));
    AddPicture(Place(engine, "HintIcon", &hintButton.GetGameObject(), FromTop(975, 326), {88, 88}),
               game_art::LightBulb());
    Animator& hintAnimator = hintButton.GetGameObject().AddComponent<Animator>();
    hintAnimator.SetController(HintBtn::DefaultController());
    HintBtn& hint = hintButton.GetGameObject().AddComponent<HintBtn>();
    hint._btnHint = Ref<Button>(hintButton);
    hint._animator = Ref<Animator>(hintAnimator);

    ParticleSystem& confettiLeft = BuildConfetti(engine, "ConfettiLeft", &canvas, {90, 260}, -22);
    ParticleSystem& confettiRight = BuildConfetti(engine, "ConfettiRight", &canvas, {990, 260}, 22);

    Button& nextButton = BuildButton(engine, "NextButton", &canvas, FromTop(540, 1795), {560, 170},
                                     game_art::Pill(560, 170, "#5BBF7A", "#3E9A5C"));
    GameObject& nextObject = nextButton.GetGameObject();
    AddLabel(Place(engine, "NextLabel", &nextObject, FromTop(470, 1788), {300, 110}), "Next", 76, true,
             0xFFFFFFFF);
    AddLabel(Place(engine, "NextReward", &nextObject, FromTop(655, 1788), {110, 80}), "+10", 48, true,
             0xFFFFFFFF);
    GameObject& nextDiamond = Place(engine, "NextDiamond", &nextObject, FromTop(735, 1786), {70, 70});
    AddPicture(nextDiamond, game_art::Diamond());
    nextObject.SetActive(false);

    GameObject& flight = engine.CreateObject("DiamondFlight");
    DiamondAnimator& diamonds = flight.AddComponent<DiamondAnimator>();
    diamonds.From = Ref<GameObject>(nextDiamond);
    diamonds.Target = Ref<GameObject>(coinIcon);

    manager->_targetImageSet = Ref<ImageSet>(imageSet);
    manager->_dayText = Ref<Text>(levelLabel);
    manager->_crackers = {Ref<ParticleSystem>(confettiLeft), Ref<ParticleSystem>(confettiRight)};
    manager->_btnNext = Ref<Button>(nextButton);
    manager->_btnHint = Ref<HintBtn>(hint);
    manager->_dAnim = Ref<DiamondAnimator>(diamonds);
}

}  // namespace pn
