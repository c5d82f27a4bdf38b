// The project's layer, tag and sorting-layer set-up: layer numbers and their single-bit
// masks, the layer names the engine knows (the correct-area test finds its layer by the
// name "CorrectArea"), the scene object tags and the sorting layer.
#pragma once

#include <initializer_list>
#include <string_view>

namespace pn {

struct LayerNo {
    static constexpr int DEFAULT = 0;
    static constexpr int TRANSPARENT_FX = 1;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr int WATER = 4;
    static constexpr int UI = 5;
    static constexpr int DRAWABLE = 8;
    static constexpr int CORRECT_AREA = 9;
};

struct LayerMaskNo {
    static constexpr int DEFAULT = 1 << LayerNo::DEFAULT;
    static constexpr int TRANSPARENT_FX = 1 << LayerNo::TRANSPARENT_FX;
    static constexpr int IGNORE_RAYCAST = 1 << LayerNo::IGNORE_RAYCAST;
    static constexpr int WATER = 1 << LayerNo::WATER;
    static constexpr int UI = 1 << LayerNo::UI;
    static constexpr int DRAWABLE = 1 << LayerNo::DRAWABLE;
    static constexpr int CORRECT_AREA = 1 << LayerNo::CORRECT_AREA;
};

struct TagName {
    static constexpr std::string_view UNTAGGED = "Untagged";
    static constexpr std::string_view RESPAWN = "Respawn";
    static constexpr std::string_view FINISH = "Finish";
    static constexpr std::string_view EDITOR_ONLY = "EditorOnly";
    static constexpr std::string_view MAIN_CAMERA = "MainCamera";
    static constexpr std::string_view PLAYER = "Player";
    static constexpr std::string_view GAME_CONTROLLER = "GameController";
    static constexpr std::string_view FX_TEMPORAIRE = "FxTemporaire";
};

struct SortingLayerName {
    static constexpr std::string_view DEFAULT = "Default";
};

// The engine's 32 layers by name, as the project settings name them.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    // The layer called NAME, or -1 when no layer has that name (names are case-sensitive).
    static int NameToLayer(std::string_view name);
    // The name of LAYER, or "" for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // The mask with one bit per named layer; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace pn
