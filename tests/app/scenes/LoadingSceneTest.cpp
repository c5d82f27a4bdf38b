// The loading scene draws its soft background from a small raster, scaled up: the frame it
// gives stays within a stated tolerance of the one drawn from the SVG at the output's size,
// at the window's default size and at a phone's full canvas. A raster started ahead on its own
// thread is the one the scene would make, and the bar's track drawn as a stretched white pixel
// gives the frame a white fill gives, pixel for pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/scenes/LoadingScene.h"
#include "foundation/LoadSceneScript.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"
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

// The loading scene on a headless display of OPTIONS' size, its first frame drawn; null when
// the display cannot open.
std::unique_ptr<Display> ShowLoadingScene(Engine& engine, DisplayOptions options = {}) {
    options.headless = true;
    std::unique_ptr<Display> display = Display::Create(options);
    if (!display) return nullptr;
    display->Attach(engine);
    engine.RegisterScene(kLoadingSceneName, BuildLoadingScene);
    engine.LoadSceneNow(kLoadingSceneName);
    engine.Step(0);
    return display;
}

TEST(LoadingScene, SmallBackgroundRasterDrawsTheFrameTheSvgDraws) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Engine engine;
        DisplayOptions options;
        options.width = width;
        options.height = height;
        std::unique_ptr<Display> display = ShowLoadingScene(engine, options);
        ASSERT_TRUE(display);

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

TEST(LoadingScene, ABackgroundRasterisedAheadIsTheOneTheSceneMakes) {
    StartLoadingBackground();
    const PictureRef ahead = LoadingBackground();
    const PictureRef made = LoadingBackground();
    ASSERT_TRUE(ahead && made);
    ASSERT_FALSE(ahead->IsVector()) << "the background raster failed";
    EXPECT_EQ(ahead->NaturalSize(), made->NaturalSize());
    EXPECT_TRUE(ahead->Pixels() == made->Pixels()) << "the raster made ahead differs";
}

TEST(LoadingScene, TheTracksPictureDrawsTheFrameAWhiteFillDraws) {
    Engine engine;
    std::unique_ptr<Display> display = ShowLoadingScene(engine);
    ASSERT_TRUE(display);
    GameObject* bar = engine.Find("LoadingBar");
    ASSERT_TRUE(bar);
    ProgressBar* progress = bar->GetComponent<ProgressBar>();
    ASSERT_TRUE(progress && progress->trackSprite);
    // The bar is filled here, not by the loading schedule.
    GameObject* script = engine.Find("LoadSceneScript");
    ASSERT_TRUE(script && script->GetComponent<LoadSceneScript>());
    script->GetComponent<LoadSceneScript>()->_progressBar.Reset();
    for (const float filled : {0.0f, 0.4f}) {
        SCOPED_TRACE(filled);
        progress->SetFillAmount(filled);
        progress->trackSprite = LoadingBarTrack();
        engine.Step(0);
        const PictureRef withPicture = display->CaptureFrame();
        progress->trackSprite = nullptr;
        engine.Step(0);
        const PictureRef withFill = display->CaptureFrame();
        ASSERT_TRUE(withPicture && withFill);
        EXPECT_EQ(Compare(*withPicture, *withFill).largest, 0);
    }
    display->Detach();
}

}  // namespace
}  // namespace pn
