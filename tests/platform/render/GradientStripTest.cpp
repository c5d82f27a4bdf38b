// The gradient widget on screen: it runs smoothly from one colour to the other, one tone
// a step at most, upright and turned under a turned mask, with its right edge filled
// plainly where asked.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GradientStrip.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

class GradientStripTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 3};
    std::unique_ptr<Display> display;

    void SetUp() override {
        DisplayOptions options;
        options.headless = true;
        options.width = 1080;
        options.height = 1920;
        options.background = Color::Black();
        display = Display::Create(options);
        ASSERT_TRUE(display);
        display->Attach(engine);
    }
    void TearDown() override { display.reset(); }

    // The red channel of the output row through canvas height Y, from canvas X0 to X1.
    std::vector<int> RedAlong(float y, float x0, float x1) {
        display->RenderFrame();
        std::vector<uint8_t> rgba(1080 * 1920 * 4);
        SDL_RenderReadPixels(display->GetRenderer().Native(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                             1080 * 4);
        std::vector<int> red;
        const int row = static_cast<int>(1920 - y);
        for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x)
            red.push_back(rgba[static_cast<size_t>(row * 1080 + x) * 4]);
        return red;
    }
};

TEST_F(GradientStripTest, RunsSmoothlyFromLeftToRightColour) {
    GameObject& object = engine.CreateObject("ramp");
    object.Transform().Place({0, 0}, {540, 960}, {400, 300});
    GradientStrip& ramp = object.AddComponent<GradientStrip>();
    ramp.left = Color::Black();
    ramp.right = Color::FromHex(0xC8C8C8FF);
    for (float exponent : {1.0f, 2.0f}) {
        ramp.exponent = exponent;
        const std::vector<int> red = RedAlong(960, 341, 739);
        int steepest = 0;
        for (size_t i = 1; i < red.size(); ++i) {
            EXPECT_GE(red[i], red[i - 1]) << "at " << i << ", exponent " << exponent;
            steepest = std::max(steepest, red[i] - red[i - 1]);
        }
        EXPECT_LE(steepest, exponent == 1 ? 2 : 3) << "no bands, exponent " << exponent;
        EXPECT_LE(red.front(), 2);
        EXPECT_GE(red.back(), 195);
        EXPECT_NEAR(red[red.size() / 2], exponent == 1 ? 100 : 50, 4) << "the middle, exponent " << exponent;
    }
}

TEST_F(GradientStripTest, TurnedUnderATurnedMaskItKeepsItsTonesAndPlainEdge) {
    GameObject& mask = engine.CreateObject("mask");
    mask.Transform().Place({0, 0}, {540, 960}, {600, 600});
    mask.Transform().rotation = 20;
    mask.AddComponent<RectMask2D>();
    GameObject& object = engine.CreateObject("ramp", &mask);
    object.Transform().Place({0.5f, 0.5f}, {0, 0}, {400, 1200});
    GradientStrip& ramp = object.AddComponent<GradientStrip>();
    ramp.left = Color::Black();
    ramp.right = Color::FromHex(0xC8C8C8FF);
    ramp.plainRightEdge = 40;
    // Turned with the mask, and reaching past it (the fold shading's case), so its corners
    // are cut where the texture ends.
    // Along the row through the middle the tones rise across the strip; its right edge
    // (the last 40 units, turned with it) is the right colour throughout.
    const std::vector<int> red = RedAlong(960, 380, 700);
    for (size_t i = 1; i < red.size(); ++i) EXPECT_GE(red[i] + 1, red[i - 1]) << "at " << i;
    EXPECT_GT(red.back(), red.front() + 120);
    const std::vector<int> edge = RedAlong(960, 715, 735);
    for (int value : edge) EXPECT_NEAR(value, 0xC8, 2);
}

}  // namespace
}  // namespace pn
