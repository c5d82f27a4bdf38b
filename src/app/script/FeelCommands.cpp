// "sounds" lists every effect played since start-up, oldest first; "music" is the track
// heard now (null when silent); "soundOn", "musicOn" and "hapticsOn" are the switches;
// "missedStrokes" counts the faded copies of missed strokes still in the scene.
#include "app/script/FeelCommands.h"

#include "navigation/SettingsPanel.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"

namespace pn {

void RegisterFeelScriptCommands(ScriptCommands& table) {
    table.AddStateField("sounds", [](ScriptContext&) -> nlohmann::json { return Audio::PlayedEffects(); });
    table.AddStateField("music", [](ScriptContext&) -> nlohmann::json {
        const std::string music = Audio::AudibleMusic();
        if (music.empty()) return nullptr;
        return music;
    });
    table.AddStateField("soundOn", [](ScriptContext&) -> nlohmann::json {
        return SettingsPanel::IsOn(SettingsPanel::Switch::Sound);
    });
    table.AddStateField("musicOn", [](ScriptContext&) -> nlohmann::json {
        return SettingsPanel::IsOn(SettingsPanel::Switch::Music);
    });
    table.AddStateField("hapticsOn", [](ScriptContext&) -> nlohmann::json {
        return SettingsPanel::IsOn(SettingsPanel::Switch::Haptics);
    });
    table.AddStateField("settingsOpen", [](ScriptContext& c) -> nlohmann::json {
        const GameObject* root = c.engine.Find("Settings");
        const SettingsPanel* panel = root ? root->GetComponent<SettingsPanel>() : nullptr;
        return panel && panel->IsOpen();
    });
    table.AddStateField("missedStrokes", [](ScriptContext& c) -> nlohmann::json {
        int count = 0;
        for (const GameObject* object : c.engine.Objects())
            if (object->Name() == "MissedStroke" && !object->IsDestroyRequested()) ++count;
        return count;
    });
}

}  // namespace pn
