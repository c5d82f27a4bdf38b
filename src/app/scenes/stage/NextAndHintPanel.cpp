// The Next and hint panel.
#include "app/scenes/stage/NextAndHintPanel.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageViewPanel.h"
#include "app/scenes/stage/TopBarPanel.h"
#include "drawing/StageManager.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/SceneKit.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

ParticleSystem& AddConfetti(Engine& engine, const std::string& name, GameObject* parent, Vec2 at,
                            float tilt) {
    GameObject& object = ui::AddChild(engine, name, parent, at, {10, 10});
    object.Transform().rotation = tilt;
    ParticleSystem& confetti = object.AddComponent<ParticleSystem>();
    confetti.raycastTarget = false;
    confetti.spreadDegrees = 28;
    confetti.burstCount = 110;
    return confetti;
}

HintBtn& AddHintButton(Engine& engine, GameObject& canvas) {
    Button& button = ui::AddButton(engine, "HintButton", &canvas, {975, 330}, {140, 140},
                                   game_art::Pill(140, 140, "#FFF6C9", "#E8C547"));
    GameObject& object = button.GetGameObject();
    ui::AddPicture(ui::AddChild(engine, "HintIcon", &object, {70, 66}, {88, 88}), game_art::LightBulb());
    // On the bulb's top-right shoulder, where it reads as part of the button.
    GameObject& badge = ui::AddChild(engine, "HintVideoBadge", &object, {118, 24}, {64, 46});
    ui::AddPicture(badge, game_art::VideoBadge());
    badge.SetActive(false);
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(HintBtn::DefaultController());
    HintBtn& hint = object.AddComponent<HintBtn>();
    hint._btnHint = Ref<Button>(button);
    hint._animator = Ref<Animator>(animator);
    hint._videoBadge = Ref<GameObject>(badge);
    return hint;
}

}  // namespace

NextAndHintPanel BuildNextAndHintPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    HintBtn& hint = AddHintButton(engine, screen.canvas);
    ParticleSystem& confettiLeft = AddConfetti(engine, "ConfettiLeft", &screen.canvas, {90, 1660}, -22);
    ParticleSystem& confettiRight = AddConfetti(engine, "ConfettiRight", &screen.canvas, {990, 1660}, 22);
    // Over the finished picture, beneath the caption card: the confetti never hides its text.
    if (const StageViewPanel* view = screen.Find<StageViewPanel>())
        if (GameObject* caption = view->captions.Get(); caption && caption->Parent() == &screen.canvas)
            for (ParticleSystem* confetti : {&confettiLeft, &confettiRight})
                confetti->GetGameObject().SetSiblingIndex(caption->SiblingIndex());

    // Deep violet inside a white ring: it stands out on grass, sky and pink art alike. It sits
    // just above the banner strip that the ad network keeps at the bottom.
    Button& next = ui::AddButton(engine, "NextButton", &screen.canvas, {540, 1680}, {600, 180},
                                 game_art::Pill(600, 180, "#6A45C2", "#FFFFFF"));
    GameObject& nextObject = next.GetGameObject();
    ui::AddLabel(engine, "NextLabel", &nextObject, {200, 83}, {300, 110}, UiText("next"),
                 TextStyle::MainButton, Palette::OnButton);
    ui::AddLabel(engine, "NextReward", &nextObject, {400, 83}, {140, 100}, "+10", TextStyle::Reward,
                 Palette::Gold);
    GameObject& nextDiamond = ui::AddChild(engine, "NextDiamond", &nextObject, {530, 81}, {84, 84});
    ui::AddPicture(nextDiamond, game_art::Diamond());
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
