// The Next and hint panel.
#include "app/scenes/stage/NextAndHintPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageLayout.h"
#include "app/scenes/stage/TopBarPanel.h"
#include "drawing/StageManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

using namespace stage_layout;

ParticleSystem& AddConfetti(Engine& engine, const std::string& name, GameObject* parent, Vec2 at,
                            float tilt) {
    GameObject& object = Place(engine, name, parent, at, {10, 10});
    object.Transform().rotation = tilt;
    ParticleSystem& confetti = object.AddComponent<ParticleSystem>();
    confetti.raycastTarget = false;
    confetti.spreadDegrees = 28;
    confetti.burstCount = 110;
    return confetti;
}

HintBtn& AddHintButton(Engine& engine, GameObject& canvas) {
    Button& button = AddButton(engine, "HintButton", &canvas, FromTop(975, 330), {140, 140},
                               game_art::Pill(140, 140, "#FFF6C9", "#E8C547"));
    GameObject& object = button.GetGameObject();
    AddPicture(Place(engine, "HintIcon", &object, FromTop(975, 326), {88, 88}), game_art::LightBulb());
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(HintBtn::DefaultController());
    HintBtn& hint = object.AddComponent<HintBtn>();
    hint._btnHint = Ref<Button>(button);
    hint._animator = Ref<Animator>(animator);
    return hint;
}

}  // namespace

NextAndHintPanel BuildNextAndHintPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    HintBtn& hint = AddHintButton(engine, screen.canvas);
    ParticleSystem& confettiLeft = AddConfetti(engine, "ConfettiLeft", &screen.canvas, {90, 260}, -22);
    ParticleSystem& confettiRight = AddConfetti(engine, "ConfettiRight", &screen.canvas, {990, 260}, 22);

    // Deep violet inside a white ring: it stands out on grass, sky and pink art alike. It sits
    // just above the banner strip that the ad network keeps at the bottom.
    Button& next = AddButton(engine, "NextButton", &screen.canvas, FromTop(540, 1680), {600, 180},
                             game_art::Pill(600, 180, "#6A45C2", "#FFFFFF"));
    GameObject& nextObject = next.GetGameObject();
    AddLabel(Place(engine, "NextLabel", &nextObject, FromTop(440, 1673), {300, 110}), UiText("next"), 76,
             true, 0xFFFFFFFF);
    AddLabel(Place(engine, "NextReward", &nextObject, FromTop(640, 1673), {140, 100}), "+10", 66, true,
             0xFFE27AFF);
    GameObject& nextDiamond = Place(engine, "NextDiamond", &nextObject, FromTop(770, 1671), {84, 84});
    AddPicture(nextDiamond, game_art::Diamond());
    nextObject.SetActive(false);

    // The flight is a root of its own, drawn over the whole canvas.
    DiamondAnimator& diamonds = engine.CreateObject("DiamondFlight").AddComponent<DiamondAnimator>();
    diamonds.From = Ref<GameObject>(nextDiamond);
    if (const TopBarPanel* topBar = screen.Find<TopBarPanel>()) diamonds.Target = topBar->coinIcon;

    StageManager& manager = screen.manager;
    manager._btnHint = Ref<HintBtn>(hint);
    manager._crackers = {Ref<ParticleSystem>(confettiLeft), Ref<ParticleSystem>(confettiRight)};
    manager._btnNext = Ref<Button>(next);
    manager._dAnim = Ref<DiamondAnimator>(diamonds);
    return {Ref<HintBtn>(hint), Ref<Button>(next), Ref<DiamondAnimator>(diamonds)};
}

}  // namespace pn
