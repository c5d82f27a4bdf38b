// "sounds" lists every effect played since start-up, oldest first; "music" is the track
// heard now (null when silent); "soundOn", "musicOn" and "hapticsOn" are the switches;
// "labels" lists the text of every label in the scene, shown or not (a hidden caption, which
// takes its language when it first shows, is left out); "missedStrokes" counts
// the faded copies of missed strokes still in the scene.
#include "app/script/FeelCommands.h"

#include <nlohmann/json.hpp>

#include "drawing/TelopLocalization.h"
#include "navigation/SettingsPanel.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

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
    table.AddStateField("labels", [](ScriptContext& c) -> nlohmann::json {
        nlohmann::json texts = nlohmann::json::array();
        for (const GameObject* object : c.engine.Objects()) {
            // A hidden caption takes its language when it first shows, so it is not read yet.
            if (object->GetComponent<TelopLocalization>() && !object->ActiveInHierarchy()) continue;
            for (const Text* label : object->GetComponents<Text>())
                if (!label->text.empty()) texts.push_back(label->text);
        }
        return texts;
    });
    table.AddStateField("missedStrokes", [](ScriptContext& c) -> nlohmann::json {
        int count = 0;
        for (const GameObject* object : c.engine.Objects())
            if (object->Name() == "MissedStroke" && !object->IsDestroyRequested()) ++count;
        return count;
    });
}

}  // namespace pn
