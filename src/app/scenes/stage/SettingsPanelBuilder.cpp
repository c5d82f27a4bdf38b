// The settings panel builder.
#include "app/scenes/stage/SettingsPanelBuilder.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

// The card, and its three rows of switches (each row's middle, from the card's top).
constexpr Vec2 kCardSize{860, 700};
// Rows are 150 apart and a switch is 110 high, which leaves 40 between neighbours; the last switch
// ends at 570 + 55 = 625 of the card's 700.
constexpr float kRowTops[] = {270, 420, 570};

// Plain pointers that only carry a row's parts to BuildSettingsPanel, which turns them into refs
// on the component.
struct SwitchRow {
    Button* button;
    Text* state;
};

// The name is a prefix for the row's objects: "Sound" gives SoundCaption, SoundSwitch and
// SoundState. The caption spans x 70 to 510 and the switch 530 to 770, so they keep 20 apart.
SwitchRow AddSwitchRow(Engine& engine, GameObject& card, const std::string& name, const std::string& caption,
                       float top) {
    ui::AddLabel(engine, name + "Caption", &card, {290, top}, {440, 100}, caption, TextStyle::Label,
                 Palette::Ink)
        .alignment = TextAnchor::MiddleLeft;
    Button& button = ui::AddButton(engine, name + "Switch", &card, {650, top}, {240, 110},
                                   game_art::Pill(240, 110, "#5BBF7A", "#3E9A5C"));
    Text& state = ui::AddLabel(engine, name + "State", &button.GetGameObject(), {120, 51}, {200, 80}, "ON",
                               TextStyle::Switch, Palette::OnButton);
    return {&button, &state};
}

}  // namespace

// The button hangs on the canvas, not on the screens parent that holds the card, and is returned
// as a part so that BuildSettingsPanel can find it later.
SettingsButtonPart BuildSettingsButton(StageScreen& screen) {
    // Beside the Next button's row, clear of the corner buttons and the hint.
    Button& open = ui::AddButton(screen.engine, "SettingsButton", &screen.canvas, {985, 1680}, {130, 130},
                                 game_art::Pill(130, 130, "#FFFDF8", "#CFC3D6"));
    ui::AddPicture(ui::AddChild(screen.engine, "SettingsIcon", &open.GetGameObject(), {65, 62}, {84, 84}),
                   game_art::Gear());
    return {Ref<Button>(open)};
}

SettingsPanelParts BuildSettingsPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    // The component lives on this outer object and the dialog is its child, so hiding the dialog
    // leaves the component's own object active.
    GameObject& root = engine.CreateObject("Settings", &screen.screens);
    root.Transform().Stretch();

    const ui::Dialog dialog =
        ui::AddDialog(engine, "SettingsBackdrop", "Settings", &root, kCardSize, UiText("settings.title"), "");
    GameObject& shown = *dialog.root;
    GameObject& card = *dialog.card;
    const SwitchRow sound = AddSwitchRow(engine, card, "Sound", UiText("settings.sound"), kRowTops[0]);
    const SwitchRow music = AddSwitchRow(engine, card, "Music", UiText("settings.music"), kRowTops[1]);
    const SwitchRow haptics =
        AddSwitchRow(engine, card, "Haptics", UiText("settings.vibration"), kRowTops[2]);
    Button& close = ui::AddCloseButton(engine, "SettingsCloseButton", &card, ui::CloseCorner(kCardSize));

    SettingsPanel& panel = root.AddComponent<SettingsPanel>();
    // Find gives null if the gear button has not been built yet; _openBtn then stays unset while
    // the rest is wired as usual.
    if (const SettingsButtonPart* button = screen.Find<SettingsButtonPart>()) panel._openBtn = button->open;
    panel._closeBtn = Ref<Button>(close);
    // This is the dialog's root, not just its card, so the backdrop is switched together with the
    // card.
    panel._card = Ref<GameObject>(shown);
    panel._soundBtn = Ref<Button>(*sound.button);
    panel._musicBtn = Ref<Button>(*music.button);
    panel._hapticsBtn = Ref<Button>(*haptics.button);
    panel._soundState = Ref<Text>(*sound.state);
    panel._musicState = Ref<Text>(*music.state);
    panel._hapticsState = Ref<Text>(*haptics.state);
    panel.onText = UiText("settings.on");
    panel.offText = UiText("settings.off");
    // Same size and colours as the face in AddSwitchRow. Change both places together, or a switch
    // will look different once its face is swapped.
    panel.onFace = game_art::Pill(240, 110, "#5BBF7A", "#3E9A5C");
    panel.offFace = game_art::Pill(240, 110, "#B4ACBB", "#8F8699");
    return {Ref<SettingsPanel>(panel)};
}

}  // namespace pn
