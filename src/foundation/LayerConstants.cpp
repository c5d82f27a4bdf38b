// Layer names of the project settings; the numbers match LayerNo.
#include "foundation/LayerConstants.h"

#include <array>
#include <initializer_list>

namespace pn {
namespace {

// Built at compile time and indexed by layer number. Numbers without an assignment here, such as
// 3, 6 and 7, keep an empty name.
constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = [] {
    std::array<std::string_view, LayerMask::kLayerCount> names{};
    names[LayerNo::DEFAULT] = "Default";
    names[LayerNo::TRANSPARENT_FX] = "TransparentFX";
    names[LayerNo::IGNORE_RAYCAST] = "Ignore Raycast";
    names[LayerNo::WATER] = "Water";
    names[LayerNo::UI] = "UI";
    names[LayerNo::DRAWABLE] = "Drawable";
    names[LayerNo::CORRECT_AREA] = "CorrectArea";
    return names;
}();

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot, layer 3.
    if (name.empty()) return -1;
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (kLayerNames[layer] == name) return layer;
    return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
    // The range test must come before the array access, which has no check of its own.
    if (layer < 0 || layer >= kLayerCount) return {};
    return kLayerNames[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // An unknown name gives -1, which is no valid shift count. {"UI", "CorrectArea"} gives 32
        // | 512 = 544.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

}  // namespace pn
