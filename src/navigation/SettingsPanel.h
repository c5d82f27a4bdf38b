// The stage screen's settings card: switches for sound effects, music and haptics. Sound
// and music are stored and reach the audio stand-in; haptics is TapticActiveManager's
// IsActivated, never stored, so every run starts with it on. The open button shows the
// card and its close button hides it.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace pn {

class SettingsPanel final : public Component {
public:
    enum class Switch { Sound, Music, Haptics };

    // Scene values.
    Ref<Button> _openBtn;
    Ref<Button> _closeBtn;
    Ref<GameObject> _card;  // the shown part: backdrop and card
    Ref<Button> _soundBtn;
    Ref<Button> _musicBtn;
    Ref<Button> _hapticsBtn;
    Ref<Text> _soundState;
    Ref<Text> _musicState;
    Ref<Text> _hapticsState;
    // What a switch shows when on and when off.
    std::string onText = "ON";
    std::string offText = "OFF";
    PictureRef onFace;
    PictureRef offFace;

    static bool IsOn(Switch which);
    static void Toggle(Switch which);

    void Open();
    void Close();
    bool IsOpen() const;
    // Shows each switch's current value.
    void Refresh();

protected:
    void Start() override;

private:
    void ShowSwitch(Button* button, Text* state, bool on) const;
};

}  // namespace pn
