// The "_Flip" sweep.
#include "navigation/FlipTest.h"

namespace pn {

// The lookup repeats on each call until an image turns up, then the stored reference answers.
pn::Image* FlipTest::Image() {
    if (!_image.Get())
        if (pn::Image* own = GetGameObject().GetComponent<pn::Image>()) _image = Ref<pn::Image>(own);
    return _image.Get();
}

void FlipTest::Update() {
    pn::Image* image = Image();
    if (!image) return;
    const float v = image->material.GetFloat(pn::Image::kFlipParameter);
    // With flipSpeed 1 the sweep lasts about 2 seconds. The last step may land below -1; the
    // following frame then hides the object.
    if (v > -1)
        image->material.SetFloat(pn::Image::kFlipParameter,
                                 v - flipSpeed * static_cast<float>(GetEngine().Time().deltaTime));
    else
        GetGameObject().SetActive(false);
}

void FlipTest::Flip() {
    // Set before activation, since an Update that still read -1 would hide the object again.
    if (pn::Image* image = Image()) image->material.SetFloat(pn::Image::kFlipParameter, 1);
    GetGameObject().SetActive(true);
}

}  // namespace pn
