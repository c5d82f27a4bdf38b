// The settings panel builder.
#include "app/scenes/stage/SettingsPanelBuilder.h"

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/stage/StageLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

using namespace stage_layout;

struct SwitchRow {
    Button* button;
    Text* state;
};

SwitchRow AddSwitchRow(Engine& engine, GameObject& card, const std::string& name, const std::string& caption,
                       float top) {
    AddLabel(Place(engine, name + "Caption", &card, FromTop(400, top), {440, 100}), caption, 60, true, kInk)
        .alignment = TextAnchor::MiddleLeft;
    Button& button = AddButton(engine, name + "Switch", &card, FromTop(760, top), {240, 110},
                               game_art::Pill(240, 110, "#5BBF7A", "#3E9A5C"));
    Text& state =
        AddLabel(Place(engine, name + "State", &button.GetGameObject(), FromTop(760, top - 4), {200, 80}),
                 UiText("settings.on"), 52, true, 0xFFFFFFFF);
    return {&button, &state};
}

}  // namespace

SettingsButtonPart BuildSettingsButton(StageScreen& screen) {
    // Beside the Next button's row, clear of the corner buttons and the hint.
    Button& open = AddButton(screen.engine, "SettingsButton", &screen.canvas, FromTop(985, 1680), {130, 130},
                             game_art::Pill(130, 130, "#FFFDF8", "#CFC3D6"));
    AddPicture(Place(screen.engine, "SettingsIcon", &open.GetGameObject(), FromTop(985, 1677), {84, 84}),
               game_art::Gear());
    return {Ref<Button>(open)};
}

SettingsPanelParts BuildSettingsPanel(StageScreen& screen) {
    Engine& engine = screen.engine;
    GameObject& root = engine.CreateObject("Settings", &screen.screens);
    root.Transform().Stretch();

    GameObject& shown = AddDialogBackdrop(engine, "SettingsCard", &root);
    GameObject& card = AddDialogCard(engine, "SettingsBox", shown, {860, 820}, true);
    AddLabel(Place(engine, "SettingsTitle", &card, FromTop(540, 620), {700, 110}), UiText("settings.title"),
             80, true, kInk);
    const SwitchRow sound = AddSwitchRow(engine, card, "Sound", UiText("settings.sound"), 780);
    const SwitchRow music = AddSwitchRow(engine, card, "Music", UiText("settings.music"), 930);
    const SwitchRow haptics = AddSwitchRow(engine, card, "Haptics", UiText("settings.vibration"), 1080);
    Button& close = AddButton(engine, "SettingsCloseButton", &card, FromTop(540, 1240), {400, 120},
                              game_art::Pill(400, 120, "#8E6CC9", "#6B4FA3"));
    AddLabel(Place(engine, "SettingsCloseLabel", &close.GetGameObject(), FromTop(540, 1235), {360, 90}),
             UiText("settings.close"), 60, true, 0xFFFFFFFF);

    SettingsPanel& panel = root.AddComponent<SettingsPanel>();
    if (const SettingsButtonPart* button = screen.Find<SettingsButtonPart>()) panel._openBtn = button->open;
    panel._closeBtn = Ref<Button>(close);
    panel._card = Ref<GameObject>(shown);
    panel._soundBtn = Ref<Button>(*sound.button);
    panel._musicBtn = Ref<Button>(*music.button);
    panel._hapticsBtn = Ref<Button>(*haptics.button);
    panel._soundState = Ref<Text>(*sound.state);
    panel._musicState = Ref<Text>(*music.state);
    panel._hapticsState = Ref<Text>(*haptics.state);
    panel.onText = UiText("settings.on");
    panel.offText = UiText("settings.off");
    panel.onFace = game_art::Pill(240, 110, "#5BBF7A", "#3E9A5C");
    panel.offFace = game_art::Pill(240, 110, "#B4ACBB", "#8F8699");
    shown.SetActive(false);
    return {Ref<SettingsPanel>(panel)};
}

}  // namespace pn
