// Small builders the scene assemblies share: the diamond counter.
#pragma once

#include <cstdint>
#include <string>

namespace pn {

class Engine;
class GameObject;
class Text;

// The diamond counter at the top right of a screen: a pill with the diamond and the count.
struct CoinCounter {
    GameObject* counter = nullptr;
    GameObject* icon = nullptr;  // where flying diamonds land
    Text* count = nullptr;
};
// PREFIX names its objects: PREFIX + "CoinCounter", "CoinIcon", "CoinText".
CoinCounter AddCoinCounter(Engine& engine, const std::string& prefix, GameObject& parent);

}  // namespace pn
