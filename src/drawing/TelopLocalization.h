// Swaps a caption for its Japanese text when the device language is Japanese, once, when
// the caption first starts; otherwise the caption keeps its scene text.
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace pn {

class TelopLocalization final : public Component {
public:
    // Scene values: the caption label (holding the non-Japanese text) and the Japanese text.
    Ref<Text> _telop;
    std::string _jpText;

protected:
    void Start() override;
};

}  // namespace pn
