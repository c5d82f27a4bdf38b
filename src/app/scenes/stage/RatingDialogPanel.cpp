// The rating dialog panel.
#include "app/scenes/stage/RatingDialogPanel.h"

#include <string>

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageLayout.h"
#include "drawing/StageManager.h"
#include "platform/build/BuildSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {

using namespace stage_layout;

RatingDialogPanel BuildRatingDialogPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& dialog = AddDialogBackdrop(engine, "RatingPanel", &screen.screens);
    GameObject& card = AddDialogCard(engine, "RatingCard", dialog, {900, 760});
    AddLabel(Place(engine, "RatingTitle", &card, FromTop(540, 680), {800, 100}), UiText("rating.title"), 64,
             true, kInk);
    AddLabel(Place(engine, "RatingPrompt", &card, FromTop(540, 770), {800, 80}), UiText("rating.prompt"), 44,
             false, 0x7A6A85FF);

    RatingPanel& panel = dialog.AddComponent<RatingPanel>();
    for (int i = 0; i < 5; ++i) {
        Button& star =
            AddButton(engine, "RatingStar" + std::to_string(i + 1), &card,
                      FromTop(300 + 120 * static_cast<float>(i), 900), {120, 120}, game_art::Star());
        panel._stars.push_back(Ref<Button>(star));
    }
    Button& submit = AddButton(engine, "RatingSubmitButton", &card, FromTop(540, 1080), {520, 140},
                               game_art::Pill(520, 140, "#5BBF7A", "#3E9A5C"));
    AddLabel(Place(engine, "RatingSubmitLabel", &submit.GetGameObject(), FromTop(540, 1074), {440, 100}),
             UiText("rating.submit"), 64, true, 0xFFFFFFFF);
    Button& notNow = AddButton(engine, "RatingNotNowButton", &card, FromTop(540, 1210), {360, 90},
                               game_art::Pill(360, 90, "#FFFDF8", "#FFFDF8"));
    AddLabel(Place(engine, "RatingNotNowLabel", &notNow.GetGameObject(), FromTop(540, 1206), {340, 80}),
             UiText("rating.not_now"), 46, false, 0x7A6A85FF);
    panel._submitBtn = Ref<Button>(submit);
    panel._notNowBtn = Ref<Button>(notNow);
    panel.andURL = BuildSettings::Get("androidStoreUrl");
    panel.iOSURL = BuildSettings::Get("iosStoreUrl");
    panel.supportMail = BuildSettings::Get("supportMail");
    dialog.SetActive(false);

    screen.manager._ratingPanel = Ref<RatingPanel>(panel);
    return {Ref<RatingPanel>(panel)};
}

}  // namespace pn
