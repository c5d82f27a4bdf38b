// What the stage screen's panel builders share while they assemble the screen: the engine,
// the canvas they build its controls on, the layer in front of it that holds every
// full-screen panel and dialog, the stage manager whose collaborators they set, the content
// pack, and the typed references each earlier panel made.
#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace pn {

class Engine;
class GameObject;
class StageManager;
struct GameContent;

struct StageScreen {
    StageScreen(Engine& engine_, GameObject& canvas_, GameObject& screens_, StageManager& manager_,
                const GameContent& content_)
        : engine(engine_), canvas(canvas_), screens(screens_), manager(manager_), content(content_) {}

    Engine& engine;
    GameObject& canvas;   // the stage screen: the stage, its buttons and labels
    GameObject& screens;  // a canvas in front of it: full-screen panels and dialogs, in table order
    StageManager& manager;
    const GameContent& content;  // the content pack: stages, room, pen skins

    // Records what a panel made, so later panels can reach it.
    template <class Made>
    void Keep(Made made) {
        _made.insert_or_assign(std::type_index(typeid(Made)), std::any(std::move(made)));
    }
    // What an earlier panel made, or null when that panel is not on this screen.
    template <class Made>
    const Made* Find() const {
        auto it = _made.find(std::type_index(typeid(Made)));
        return it == _made.end() ? nullptr : std::any_cast<Made>(&it->second);
    }

private:
    std::map<std::type_index, std::any> _made;
};

}  // namespace pn
