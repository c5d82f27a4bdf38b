// The rating dialog panel.
#include "app/scenes/stage/RatingDialogPanel.h"

#include <string>

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "drawing/StageManager.h"
#include "platform/build/BuildSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiTexts.h"

namespace pn {

// Builds the rating dialog and wires it to its RatingPanel component: five star buttons and the
// submit and not-now buttons go on the dialog's card, and the component sits on the dialog's root.
// The store addresses and support mail come from BuildSettings. Finally the stage manager and the
// caller each get a ref to the same panel.
RatingDialogPanel BuildRatingDialogPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    const ui::Dialog dialog = ui::AddDialog(engine, "RatingPanel", "Rating", &screen.screens, {900, 760},
                                            UiText("rating.title"), UiText("rating.prompt"));

    RatingPanel& panel = dialog.root->AddComponent<RatingPanel>();
    for (int i = 0; i < 5; ++i) {
        // Centres step by 120, the width of a star, from x = 210 to 690, so neighbours meet
        // without overlapping and the row is centred on 450, half the card's 900.
        Button& star = ui::AddButton(engine, "RatingStar" + std::to_string(i + 1), dialog.card,
                                     {210 + 120 * static_cast<float>(i), 350}, {120, 120}, game_art::Star());
        panel._stars.push_back(Ref<Button>(star));
    }
    Button& submit = dialog.AddButton(engine, "RatingSubmit", UiText("rating.submit"),
                                      ui::DialogButtonKind::Main, {450, 530}, {520, 140});
    Button& notNow = dialog.AddButton(engine, "RatingNotNow", UiText("rating.not_now"),
                                      ui::DialogButtonKind::Quiet, {450, 660}, {360, 90});
    panel._submitBtn = Ref<Button>(submit);
    panel._notNowBtn = Ref<Button>(notNow);
    panel.andURL = BuildSettings::Get("androidStoreUrl");
    panel.iOSURL = BuildSettings::Get("iosStoreUrl");
    panel.supportMail = BuildSettings::Get("supportMail");

    screen.manager._ratingPanel = Ref<RatingPanel>(panel);
    return {Ref<RatingPanel>(panel)};
}

}  // namespace pn
