// A looping picture animation: an image widget that shows its frames in turn, each for
// the same time, restarting from the first frame whenever it is shown.
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"

namespace pn {

class FrameAnimation final : public Component {
public:
    Ref<Image> target;
    std::vector<PictureRef> frames;
    float frameSeconds = 0.4f;

    size_t CurrentFrame() const { return _frame; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(size_t frame);

    size_t _frame = 0;
    double _elapsed = 0;
};

}  // namespace pn
