// Settings switches: clicks flip the value, then the card shows it.
#include "navigation/SettingsPanel.h"

#include "foundation/GameSound.h"
#include "foundation/TapticActiveManager.h"
#include "platform/engine/Bind.h"
#include "platform/ui/Image.h"

namespace pn {

// Reads and flips three switches whose values live outside the panel, two in GameSound and one in
// TapticActiveManager, and paints what it reads. The panel keeps no copy: a switch click runs
// Toggle and then Refresh, which asks IsOn again for all three. Without a haptics manager, IsOn
// reports haptics as off and Toggle changes nothing.
bool SettingsPanel::IsOn(Switch which) {
    switch (which) {
        case Switch::Sound:
            return GameSound::SoundOn();
        case Switch::Music:
            return GameSound::MusicOn();
        case Switch::Haptics: {
            const TapticActiveManager* taptic = TapticActiveManager::Instance();
            return taptic && taptic->IsActivated;
        }
    }
    return false;
}

void SettingsPanel::Toggle(Switch which) {
    switch (which) {
        case Switch::Sound:
            GameSound::SetSoundOn(!GameSound::SoundOn());
            break;
        case Switch::Music:
            GameSound::SetMusicOn(!GameSound::MusicOn());
            break;
        case Switch::Haptics:
            if (TapticActiveManager* taptic = TapticActiveManager::Instance())
                taptic->IsActivated = !taptic->IsActivated;
            break;
    }
}

void SettingsPanel::Start() {
    // Capturing by reference is enough because this helper is used only while Start runs; a button
    // that is not set is skipped.
    const auto onClick = [&](const Ref<Button>& button, auto action) {
        if (Button* b = button.Get()) b->OnClick().Subscribe(Bind(this, action)).AddTo(GetGameObject());
    };
    onClick(_openBtn, [](SettingsPanel& p) { p.Open(); });
    onClick(_closeBtn, [](SettingsPanel& p) { p.Close(); });
    // Makes the click handler for one switch. The handler outlives this call, so it holds its own
    // copy of which.
    const auto toggle = [](Switch which) {
        return [which](SettingsPanel& p) {
            Toggle(which);
            p.Refresh();
        };
    };
    onClick(_soundBtn, toggle(Switch::Sound));
    onClick(_musicBtn, toggle(Switch::Music));
    onClick(_hapticsBtn, toggle(Switch::Haptics));
    Refresh();
}

void SettingsPanel::Open() {
    // Values may have changed elsewhere while the card was hidden, so they are read again before
    // it appears.
    Refresh();
    if (GameObject* card = _card.Get()) card->SetActive(true);
}

void SettingsPanel::Close() {
    if (GameObject* card = _card.Get()) card->SetActive(false);
}

bool SettingsPanel::IsOpen() const {
    const GameObject* card = _card.Get();
    // A card that is switched on under an inactive parent counts as closed.
    return card && card->ActiveInHierarchy();
}

void SettingsPanel::Refresh() {
    ShowSwitch(_soundBtn.Get(), _soundState.Get(), IsOn(Switch::Sound));
    ShowSwitch(_musicBtn.Get(), _musicState.Get(), IsOn(Switch::Music));
    ShowSwitch(_hapticsBtn.Get(), _hapticsState.Get(), IsOn(Switch::Haptics));
}

void SettingsPanel::ShowSwitch(Button* button, Text* state, bool on) const {
    if (state) state->SetText(on ? onText : offText);
    // With no button, or a target graphic that is not an Image, the cast gives null and only the
    // text is updated.
    if (auto* face = dynamic_cast<Image*>(button ? button->targetGraphic.Get() : nullptr))
        face->SetSprite(on ? onFace : offFace);
}

}  // namespace pn
