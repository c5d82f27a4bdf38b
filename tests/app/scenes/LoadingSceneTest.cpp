// The loading scene draws its soft background from a small raster, scaled up: the frame it
// gives stays within a stated tolerance of the one drawn from the SVG at the output's size,
// at the window's default size and at a phone's full canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/scenes/LoadingScene.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

// The most any channel may move: the circles' rims, sharp in the SVG, soften when scaled up.
constexpr int kTolerance = 16;

struct FrameDifference {
    int largest = 0;
    double mean = 0;
};

FrameDifference Compare(const Picture& a, const Picture& b) {
    FrameDifference difference;
    const auto& x = a.Pixels();
    const auto& y = b.Pixels();
    double sum = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        const int d = std::abs(static_cast<int>(x[i]) - static_cast<int>(y[i]));
        difference.largest = std::max(difference.largest, d);
        sum += d;
    }
    difference.mean = x.empty() ? 0 : sum / static_cast<double>(x.size());
    return difference;
}

TEST(LoadingScene, SmallBackgroundRasterDrawsTheFrameTheSvgDraws) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Engine engine;
        DisplayOptions options;
        options.headless = true;
        options.width = width;
        options.height = height;
        std::unique_ptr<Display> display = Display::Create(options);
        ASSERT_TRUE(display);
        display->Attach(engine);
        engine.RegisterScene(kLoadingSceneName, BuildLoadingScene);
        engine.LoadSceneNow(kLoadingSceneName);
        engine.Step(0);

        GameObject* background = engine.Find("Background");
        ASSERT_TRUE(background);
        Image* image = background->GetComponent<Image>();
        ASSERT_TRUE(image);
        ASSERT_FALSE(image->sprite->IsVector()) << "the scene draws the background from a raster";
        const PictureRef fromRaster = display->CaptureFrame();

        image->sprite = LoadingBackgroundSvg();
        engine.Step(0);
        const PictureRef fromSvg = display->CaptureFrame();
        ASSERT_TRUE(fromRaster && fromSvg);
        ASSERT_EQ(fromRaster->Pixels().size(), fromSvg->Pixels().size());

        const FrameDifference difference = Compare(*fromRaster, *fromSvg);
        EXPECT_LE(difference.largest, kTolerance);
        EXPECT_LT(difference.mean, 0.5);
        display->Detach();
    }
}

}  // namespace
}  // namespace pn
