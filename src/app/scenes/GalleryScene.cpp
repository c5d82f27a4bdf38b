// The widget gallery scene. Layout is written in canvas units from the top-left corner
// (as a designer measures a mock-up) and converted when placed.
#include "app/scenes/GalleryScene.h"

#include <cmath>
#include <string>

#include "foundation/LayerConstants.h"
#include "navigation/FlipTest.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Outline.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SceneKit.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace pn {
namespace {

// Builds one screen that shows the toolkit's widgets in a column of cards, with two small
// components that bring it to life. RegisterGalleryScene hands BuildGallery to the engine under
// the scene's name. A build makes the shared pictures, then the cards from top to bottom, and last
// the component that holds references to the widgets made before it. From then on that component
// turns the clock into the bar's fill, and button clicks into a count, confetti and the heart's
// shake, while the drawing pad turns pointer events into a line and a tally of samples on the
// star.
const char* kStarSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)"
    R"(<polygon points="100,12 124,74 190,76 138,116 157,180 100,143 43,180 62,116 10,76 76,74" fill="#FFC83D" )"
    R"(stroke="#E08E0B" stroke-width="8" stroke-linejoin="round"/></svg>)";
const char* kFlowerSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)"
    R"(<g fill="#FF7AA8"><circle cx="100" cy="52" r="40"/><circle cx="148" cy="100" r="40"/>)"
    R"(<circle cx="100" cy="148" r="40"/><circle cx="52" cy="100" r="40"/></g>)"
    R"(<circle cx="100" cy="100" r="30" fill="#FFE066" stroke="#F2A900" stroke-width="6"/></svg>)";
const char* kHeartSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="180" viewBox="0 0 200 180">)"
    R"(<path d="M100 170 C 20 110 0 70 20 38 C 42 4 88 10 100 46 C 112 10 158 4 180 38 C 200 70 180 110 100 170 Z" )"
    R"(fill="#FF4D6D" stroke="#C9184A" stroke-width="6"/></svg>)";
// Filled white, as is the card below, so that the colour set on the image decides the look: this
// one picture serves buttons of every colour.
const char* kRoundedSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="140" viewBox="0 0 400 140">)"
    R"(<rect x="2" y="2" width="396" height="136" rx="44" fill="#FFFFFF"/></svg>)";
const char* kCardSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="400" viewBox="0 0 1000 400">)"
    R"(<rect x="2" y="2" width="996" height="396" rx="36" fill="#FFFFFF"/></svg>)";

// The star's outline in the drawing pad's own space (pivot at the centre), the pad's answer area.
std::vector<Vec2> StarPolygon(float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Even steps are the tips and odd ones the notches, going counter-clockwise from straight
        // up. With a radius of 140, i = 0 gives (0, 140), and i = 1, at 126 degrees and 63 from
        // the centre, gives about (-37, 51).
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        const float a = (90 + 36.0f * static_cast<float>(i)) * 3.14159265f / 180;
        points.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return points;
}

// Made once per build and passed by reference to the helpers, so all the captioned buttons share
// one rounded box, and the page wipe shows the same flower as the images card.
struct Pictures {
    PictureRef star = Picture::FromSvg(kStarSvg, "gallery star");
    PictureRef flower = Picture::FromSvg(kFlowerSvg, "gallery flower");
    PictureRef heart = Picture::FromSvg(kHeartSvg, "gallery heart");
    PictureRef rounded = Picture::FromSvg(kRoundedSvg, "gallery rounded");
    PictureRef card = Picture::FromSvg(kCardSvg, "gallery card");
};

// A picture (or, without one, a plain rectangle) of COLOR.
GameObject& AddImage(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                     PictureRef picture, Color color = Color::White(),
                     ui::Taps taps = ui::Taps::PassThrough) {
    GameObject& object = ui::AddChild(engine, name, parent, at, size);
    ui::AddPicture(object, std::move(picture), taps).color = color;
    return object;
}

// The caption is a child as large as the button and centred on it (at 140, 50 for a 280 x 100
// button). The tint relies on ui::AddButton having put an Image on the button's object, since the
// pointer is used without a check.
Button& AddCaptionedButton(Engine& engine, const Pictures& pictures, const std::string& name,
                           GameObject* parent, Vec2 at, Vec2 size, const std::string& caption, Color color) {
    Button& button = ui::AddButton(engine, name, parent, at, size, pictures.rounded);
    button.GetGameObject().GetComponent<Image>()->color = color;
    ui::AddLabel(engine, name + "Label", &button.GetGameObject(), size / 2, size, caption,
                 TextStyle::Emphasis, Palette::OnButton);
    return button;
}

// TOP is the card's upper edge, while AddImage wants the centre: a top of 230 and a height of 330
// put the centre at 395 and the lower edge at 560, 30 above the next card. Children are then
// placed from the card's own corner, so moving a card takes its content along.
GameObject& AddCard(Engine& engine, const Pictures& pictures, const std::string& name, float top,
                    float height, const std::string& title) {
    GameObject& card =
        AddImage(engine, name, nullptr, {540, top + height / 2}, {1000, height}, pictures.card);
    ui::AddLabel(engine, name + "Title", &card, {500, 36}, {940, 50}, title, TextStyle::Small, Palette::Faint)
        .alignment = TextAnchor::MiddleLeft;
    return card;
}

// Two states: Idle beats in a loop until the "shake" trigger, and Shake plays once and goes back
// to Idle. The trigger's name must be the same in the transition, in the controller's list and in
// GalleryDemo's SetTrigger call.
std::shared_ptr<const AnimatorController> HeartController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorState idle;
    idle.name = "Idle";
    idle.motion.length = 1.2f;
    idle.motion.loop = true;
    // Both axes get the same keys, so the heart keeps its shape as it swells to 1.14 at 0.3 s and
    // is back at 0.6 s. The last key equals the first, so the loop restarts without a jump.
    for (AnimatedProperty p : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY})
        idle.motion.tracks.push_back({"", p, {{{0, 1}, {0.3f, 1.14f}, {0.6f, 1}, {1.2f, 1}}}});
    idle.transitions.push_back({"Shake", "shake", std::nullopt});
    AnimatorState shake;
    shake.name = "Shake";
    shake.motion.length = 0.6f;
    shake.motion.loop = false;
    // The swings shrink from 18 degrees to 5 and end at 0, so the heart is upright again when Idle
    // takes over, which has no rotation track to straighten it.
    shake.motion.tracks.push_back(
        {"",
         AnimatedProperty::Rotation,
         {{{0, 0}, {0.1f, 18}, {0.2f, -18}, {0.3f, 14}, {0.4f, -10}, {0.5f, 5}, {0.6f, 0}}}});
    shake.transitions.push_back({"Idle", "", 1.0f});
    controller->states = {idle, shake};
    controller->triggers = {"shake"};
    return controller;
}

// The drawing pad: strokes drawn with the line renderer stay until the next press; each
// sample asks the raycast whether it lies on the correct-area layer (the star).
class GalleryDrawPad : public Component,
                       public IPointerDownHandler,
                       public IDragHandler,
                       public IPointerUpHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
public:
    Ref<LineRenderer> line;
    Ref<Text> status;

    void OnPointerDown(PointerEventData& event) override {
        // The tally is reset before the check for a line, so a press without one still starts from
        // zero. With a line, the old stroke is dropped and the press itself becomes the first
        // sample, so a tap without a drag counts as one.
        _samples = 0;
        _onStar = 0;
        if (!line) return;
        line->SetPositionCount(0);
        Sample(event);
    }
    void OnDrag(PointerEventData& event) override {
        // Movement outside the pad adds no points. A stroke that leaves and comes back in the same
        // press goes on in the same line, so a straight segment joins the two parts.
        if (_inside) Sample(event);
    }
    void OnPointerUp(PointerEventData&) override {
        if (status)
            status->text = std::to_string(_samples) + " samples, " + std::to_string(_onStar) + " on the star";
    }
    void OnPointerEnter(PointerEventData&) override { _inside = true; }
    void OnPointerExit(PointerEventData&) override { _inside = false; }

private:
    void Sample(PointerEventData& event) {
        ++_samples;
        // Must resolve to the number BuildGallery gives the star's area, LayerNo::CORRECT_AREA, or
        // no sample ever counts.
        const int correctArea = LayerMask::NameToLayer("CorrectArea");
        for (const RaycastResult& hit : event.RaycastAll())
            if (hit.layer == correctArea) {
                ++_onStar;
                // One sample counts at most once, however many hits lie on the layer, so the star
                // count never exceeds the number of samples.
                break;
            }
        // The old count is the new point's index: with no points yet, n is 0, the line grows to 1
        // and point 0 is set.
        const int n = line->PositionCount();
        line->SetPositionCount(n + 1);
        line->SetPosition(n, event.pointerCurrentRaycast.worldPosition);
    }
    int _samples = 0;
    int _onStar = 0;
    bool _inside = false;
};

// Drives the moving parts: the progress bar's fill, click counting, confetti, the heart.
class GalleryDemo : public Component {
public:
    Ref<ProgressBar> bar;
    Ref<Text> barLabel;
    Ref<Button> tapButton;
    Ref<Button> shakeButton;
    Ref<Button> disabledButton;
    Ref<Text> clickLabel;
    Ref<ParticleSystem> confetti;
    Ref<Animator> heart;
    Ref<FlipTest> pageWipe;

protected:
    void Start() override {
        // The three buttons are used without a check, so they must be assigned before Start runs;
        // the other references may be empty. The handlers capture this, which is why each
        // subscription is tied to this component's object.
        tapButton->OnClickAsObservable()
            .Subscribe([this](const Unit&) {
                ++_clicks;
                if (clickLabel) clickLabel->text = "Clicks: " + std::to_string(_clicks);
                if (confetti) confetti->Play();
            })
            .AddTo(GetGameObject());
        shakeButton->OnClickAsObservable()
            .Subscribe([this](const Unit&) {
                if (heart) heart->SetTrigger("shake");
            })
            .AddTo(GetGameObject());
        // BuildGallery makes this button non-interactable, so the text shows up only if a click
        // gets through all the same.
        disabledButton->OnClickAsObservable()
            .Subscribe([this](const Unit&) {
                if (clickLabel) clickLabel->text = "the disabled button clicked!";
            })
            .AddTo(GetGameObject());
        if (confetti) confetti->Play();
    }
    void Update() override {
        // A four-second cycle: the bar fills for three seconds and stays full for one. At 1.5 s t
        // is 0.5 and the label reads 50 %; at 3.5 s t is about 1.17, which the next line cuts to
        // 1.
        const float t = static_cast<float>(std::fmod(GetEngine().Time().time, 4.0) / 3.0);
        const float fill = std::min(t, 1.0f);
        if (bar) bar->SetFillAmount(fill);
        if (barLabel) barLabel->text = std::to_string(static_cast<int>(fill * 100)) + " %";
        // The wipe hides its picture at the end of each sweep; it starts over at once.
        if (FlipTest* wipe = pageWipe.Get(); wipe && !wipe->GetGameObject().ActiveSelf()) wipe->Flip();
    }

private:
    int _clicks = 0;
};

void BuildGallery(Engine& engine) {
    const Pictures pictures;
    ui::AddLabel(engine, "GalleryTitle", nullptr, {540, 90}, {1000, 100}, "Widget Gallery",
                 TextStyle::PanelTitle, Palette::Ink);
    ui::AddLabel(engine, "GallerySubtitle", nullptr, {540, 170}, {1000, 60}, "Level12 · ギャラリーへようこそ",
                 TextStyle::Prompt, Palette::Muted);

    // Pictures: SVG rasterised at drawn size, rotation, alpha, and an animator.
    GameObject& images = AddCard(engine, pictures, "ImagesCard", 230, 330,
                                 "Images · rotation · alpha · turned mask · animator");
    AddImage(engine, "TiltedStar", &images, {130, 190}, {190, 190}, pictures.star).Transform().rotation = 15;
    AddImage(engine, "Flower", &images, {340, 190}, {170, 170}, pictures.flower);
    // A turned mask: two see-through squares clipped to a tilted window.
    GameObject& window = AddImage(engine, "TiltedWindow", &images, {565, 195}, {200, 180}, nullptr,
                                  Color::FromHex(0xEAF2FBFF));
    // The squares are placed in the window's own space, so they turn and are clipped with it.
    // Unturned, the blue one spans -5 to 145 on both axes, and the green one 65 to 215 by 45 to
    // 195 in a window of 200 x 180, so both stick out and show the clipping.
    window.Transform().rotation = -12;
    window.AddComponent<RectMask2D>();
    AddImage(engine, "AlphaBlue", &window, {70, 70}, {150, 150}, nullptr, Color{0.25f, 0.55f, 1, 0.7f});
    AddImage(engine, "AlphaGreen", &window, {140, 120}, {150, 150}, nullptr, Color{0.2f, 0.85f, 0.45f, 0.6f});
    // 180 x 162 keeps the 10:9 shape of the 200 x 180 drawing.
    GameObject& heart = AddImage(engine, "Heart", &images, {820, 190}, {180, 162}, pictures.heart);
    Animator& heartAnimator = heart.AddComponent<Animator>();
    heartAnimator.SetController(HeartController());

    // Buttons, outline and the pressed and disabled looks.
    GameObject& buttons =
        AddCard(engine, pictures, "ButtonsCard", 590, 300, "Buttons · outline · click stream · page wipe");
    Button& tap = AddCaptionedButton(engine, pictures, "TapButton", &buttons, {180, 130}, {280, 100},
                                     "Tap me", Color::FromHex(0x3A86FFFF));
    Outline& outline = tap.GetGameObject().AddComponent<Outline>();
    outline.effectColor = Color::FromHex(0x1D3557FF);
    outline.effectDistance = {5, -5};
    Button& shake = AddCaptionedButton(engine, pictures, "ShakeButton", &buttons, {500, 130}, {280, 100},
                                       "Shake", Color::FromHex(0xFF4D6DFF));
    Button& disabled = AddCaptionedButton(engine, pictures, "DisabledButton", &buttons, {820, 130},
                                          {280, 100}, "Disabled", Color::FromHex(0x2A9D8FFF));
    disabled.SetInteractable(false);
    Text& clicks = ui::AddLabel(engine, "ClickCount", &buttons, {500, 240}, {900, 60}, "Clicks: 0",
                                TextStyle::Small, Palette::Ink);
    // The "_Flip" page wipe: the picture turns away like a page, over and over.
    GameObject& wipe = AddImage(engine, "PageWipe", &buttons, {880, 240}, {90, 90}, pictures.flower);
    FlipTest& pageWipe = wipe.AddComponent<FlipTest>();

    // Progress bar.
    GameObject& progress = AddCard(engine, pictures, "ProgressCard", 920, 170, "Progress bar");
    // Spans 40 to 820 across the card, which leaves 15 units before the percentage label that
    // starts at 835.
    GameObject& barObject = ui::AddChild(engine, "ProgressBar", &progress, {430, 105}, {780, 44});
    ProgressBar& bar = barObject.AddComponent<ProgressBar>();
    bar.color = Color::FromHex(0xFF9F1CFF);
    bar.trackColor = Color::FromHex(0xEDE6DBFF);
    Text& barLabel = ui::AddLabel(engine, "ProgressLabel", &progress, {905, 105}, {140, 60}, "0 %",
                                  TextStyle::Small, Palette::Ink);

    // Scroll view with a grid of buttons, clipped to its rectangle.
    GameObject& lists =
        AddCard(engine, pictures, "ListCard", 1120, 560, "Scroll view · grid      Drawing pad · raycast");
    // Catches taps itself, so that a drag begun in the gaps between the items also lands on the
    // list.
    GameObject& view = AddImage(engine, "ScrollView", &lists, {250, 310}, {440, 460}, nullptr,
                                Color::FromHex(0xF7F3ECFF), ui::Taps::Catch);
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = engine.CreateObject("Content", &view);
    // Starts at the view's top-left corner, as wide as the view and with no height; the size
    // fitter supplies the height from the grid.
    content.Transform().Place({0, 1}, {0, 0}, {440, 0}, {0, 1});
    GridLayoutGroup& grid = content.AddComponent<GridLayoutGroup>();
    // Three columns fit: 3 x 130 plus two gaps and two paddings of 12 is 438 of 440. The 30 items
    // make ten rows, 1032 high in a view of 460, so there is plenty to scroll.
    grid.cellSize = {130, 90};
    grid.spacing = {12, 12};
    grid.padding = {12, 12, 12, 12};
    content.AddComponent<ContentSizeFitter>();
    scroll.content = content;
    const Color dayColors[3] = {Color::FromHex(0x8338ECFF), Color::FromHex(0x3A86FFFF),
                                Color::FromHex(0x06D6A0FF)};
    for (int day = 1; day <= 30; ++day) {
        // The position is only a placeholder, as the grid places the item. Day 1 takes colour 1,
        // day 2 colour 2 and day 3 colour 0, so with three columns each column has one colour.
        Button& item = AddCaptionedButton(engine, pictures, "DayItem" + std::to_string(day), &content, {0, 0},
                                          {130, 90}, "Day " + std::to_string(day), dayColors[day % 3]);
        item.GetGameObject().GetComponentInChildren<Text>()->fontSize = TextStyle::Small.size;
    }
    // Called after the loop because the layout can only place items that exist.
    grid.ApplyLayout();

    // Drawing pad: the star is an invisible polygon-shaped target on the correct-area layer.
    GameObject& pad = AddImage(engine, "DrawPad", &lists, {735, 310}, {470, 460}, nullptr,
                               Color::FromHex(0xFFFDF8FF), ui::Taps::Catch);
    AddImage(engine, "StarGuide", &pad, {235, 210}, {300, 300}, pictures.star, Color{1, 1, 1, 0.35f});
    GameObject& answer = ui::AddChild(engine, "StarArea", &pad, {235, 210}, {300, 300});
    answer.layer = LayerNo::CORRECT_AREA;
    Image& answerImage = answer.AddComponent<Image>();
    answerImage.color = Color::Clear();
    // Follows the faint guide star closely, not exactly: its top tip is 140 above the centre,
    // where the drawn one, scaled by 1.5, reaches 132. Move or resize the guide and this area
    // together.
    answerImage.hitPolygons = {StarPolygon(140)};
    GameObject& lineObject = engine.CreateObject("Stroke", &pad);
    LineRenderer& line = lineObject.AddComponent<LineRenderer>();
    line.width = 18;
    line.color = Color::FromHex(0x3D405BFF);
    Text& padStatus = ui::AddLabel(engine, "PadStatus", &pad, {235, 420}, {440, 50}, "draw across the star",
                                   TextStyle::Small, Palette::Muted);
    GalleryDrawPad& drawPad = pad.AddComponent<GalleryDrawPad>();
    drawPad.line = line;
    drawPad.status = padStatus;

    ui::AddLabel(engine, "GalleryHint", nullptr, {540, 1760}, {1000, 60},
                 "Tap, drag the list, draw on the pad. 日本語もOK", TextStyle::Small, Palette::Faint);

    // Confetti on top of everything.
    GameObject& fx = ui::AddChild(engine, "Confetti", nullptr, {540, 1900}, {10, 10});
    // A canvas of its own with a higher order is what lifts the confetti above the cards.
    fx.AddComponent<Canvas>().sortingOrder = 10;
    ParticleSystem& confetti = fx.AddComponent<ParticleSystem>();

    // Sits on an object of its own, so its Update goes on while the page wipe's object is inactive
    // and can start the wipe again. It comes last because the references below need widgets that
    // already exist.
    GalleryDemo& demo = engine.CreateObject("GalleryDemo").AddComponent<GalleryDemo>();
    demo.bar = bar;
    demo.barLabel = barLabel;
    demo.tapButton = tap;
    demo.shakeButton = shake;
    demo.disabledButton = disabled;
    demo.clickLabel = clicks;
    demo.confetti = confetti;
    demo.heart = heartAnimator;
    demo.pageWipe = pageWipe;
}

}  // namespace

void RegisterGalleryScene(Engine& engine) {
    engine.RegisterScene(kGallerySceneName, BuildGallery);
}

}  // namespace pn
