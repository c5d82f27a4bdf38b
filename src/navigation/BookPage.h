// One page object of the page-curl book: its own rectangle and the picture it shows.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace pn {

// Which way a turn goes.
enum class FlipModeInfinity { RightToLeft = 0, LeftToRight = 1 };

class BookPage final : public Component {
public:
    Ref<GameObject> Page;  // the page's own rectangle
    Ref<pn::Image> Image;  // the page picture
};

}  // namespace pn
