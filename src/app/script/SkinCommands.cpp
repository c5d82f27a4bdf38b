// "unlockedSkins" lists the unlocked catalogue skins in catalogue order; "progressIndex"
// is the current segment of the present row (null when the row is not on screen);
// "skinPanelName" is the pen the skin-get panel names (null while the panel is hidden).
#include "app/script/SkinCommands.h"

#include <nlohmann/json.hpp>

#include "drawing/StageManager.h"
#include "platform/engine/Engine.h"
#include "skins/CollectionList.h"
#include "skins/CollectionPager.h"
#include "skins/PresentProgress.h"
#include "skins/SkinGetPanel.h"

namespace pn {
namespace {

// Registers state fields that read the pen skins without changing them. Each reader looks its
// objects up again when called, through the StageManager singleton or by object name in the
// engine, so no pointer is kept from one scene to the next. When an object is missing, the yes/no
// fields read false and the fields that carry a value read null.
const SkinImageSetter* Registry() {
    const StageManager* manager = StageManager::Singleton.Get();
    return manager ? manager->_penSkinImageSetter.Get() : nullptr;
}

}  // namespace

void RegisterSkinScriptCommands(ScriptCommands& table) {
    table.AddStateField("selectedSkin", [](ScriptContext&) -> nlohmann::json {
        const SkinImageSetter* registry = Registry();
        // An empty catalogue reads null before SelectedSkinId is asked, so no id is printed that
        // belongs to no skin.
        if (!registry || registry->SkinSetList().empty()) return nullptr;
        return registry->SelectedSkinId();
    });
    table.AddStateField("unlockedSkins", [](ScriptContext&) -> nlohmann::json {
        const SkinImageSetter* registry = Registry();
        if (!registry) return nullptr;
        nlohmann::json ids = nlohmann::json::array();
        const auto& states = registry->UnlockedStates();
        // Walking the catalogue instead of the states fixes the order and drops ids the catalogue
        // does not hold. A skin with no entry in the states counts as locked.
        for (const SkinImageSet& skin : registry->SkinSetList())
            if (auto it = states.find(skin.Id); it != states.end() && it->second) ids.push_back(skin.Id);
        return ids;
    });
    table.AddStateField("progressIndex", [](ScriptContext&) -> nlohmann::json {
        const StageManager* manager = StageManager::Singleton.Get();
        const PresentProgress* progress = manager ? manager->_progress.Get() : nullptr;
        if (!progress || !progress->GetGameObject().ActiveInHierarchy()) return nullptr;
        return progress->CurrentIndex();
    });
    table.AddStateField("skinPanelShown", [](ScriptContext&) -> nlohmann::json {
        const StageManager* manager = StageManager::Singleton.Get();
        const SkinGetPanel* panel = manager ? manager->_skinGetPanel.Get() : nullptr;
        // The && turns a missing panel into false, not null.
        return panel && panel->GetGameObject().ActiveInHierarchy();
    });
    table.AddStateField("skinPanelName", [](ScriptContext&) -> nlohmann::json {
        const StageManager* manager = StageManager::Singleton.Get();
        const SkinGetPanel* panel = manager ? manager->_skinGetPanel.Get() : nullptr;
        const Text* name = panel ? panel->_skinName.Get() : nullptr;
        // The name is reached only through the panel, so a non-null name proves the panel is there
        // and it needs no check of its own.
        if (!name || !panel->GetGameObject().ActiveInHierarchy()) return nullptr;
        return name->text;
    });
    table.AddStateField("collectionOpen", [](ScriptContext& c) -> nlohmann::json {
        const GameObject* root = c.engine.Find("Collection");
        const CollectionList* list = root ? root->GetComponent<CollectionList>() : nullptr;
        return list && list->IsOpen();
    });
    table.AddStateField("collectionPage", [](ScriptContext& c) -> nlohmann::json {
        const GameObject* pages = c.engine.Find("CollectionPages");
        const CollectionPager* pager = pages ? pages->GetComponent<CollectionPager>() : nullptr;
        if (!pager) return nullptr;
        // Scripts see pages counted from one: a CurrentPage of 0 prints as 1.
        return pager->CurrentPage() + 1;
    });
}

}  // namespace pn
