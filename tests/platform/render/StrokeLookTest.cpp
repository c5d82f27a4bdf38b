// How a line looks on screen, read back from the headless display at the canvas's own
// size and at scales that are not whole: every pixel of a stroke's edge matches the ideal
// round-capped, round-joined shape (its coverage the share of the pixel within half a
// width of the path) to within a fraction, so edges fade out within about a pixel with no
// stair steps, sharp turns keep no gap or notch, and caps reach half the width; a
// see-through stroke is one even tone where it crosses itself; and a stroke grown over
// many frames looks exactly like one drawn at once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LineRenderer.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

struct OutputSize {
    int width, height;
};
// The canvas at its own size, at half, and two letterboxed sizes of no round scale.
const OutputSize kSizes[] = {{1080, 1920}, {540, 960}, {800, 620}, {613, 1000}};

class StrokeLookTest : public ::testing::Test {
protected:
    Engine engine{WallClock::Virtual({}), 3};
    std::unique_ptr<Display> display;

    void Open(OutputSize size) {
        DisplayOptions options;
        options.headless = true;
        options.width = size.width;
        options.height = size.height;
        options.background = Color::Black();
        display = Display::Create(options);
        ASSERT_TRUE(display);
        display->Attach(engine);
    }
    void TearDown() override { display.reset(); }

    LineRenderer& Line(const std::vector<Vec2>& canvasPoints, float width, Color color) {
        LineRenderer& line = engine.CreateObject("line").AddComponent<LineRenderer>();
        line.width = width;
        line.color = color;
        std::vector<Vec3> positions;
        for (Vec2 p : canvasPoints) positions.emplace_back(p, 0.0f);
        line.SetPositions(positions);
        return line;
    }
    // The whole output's red channel, 0 to 1 (a white stroke on black: its coverage).
    std::vector<float> Coverage() {
        display->RenderFrame();
        const CanvasViewport& v = display->Viewport();
        std::vector<uint8_t> rgba(static_cast<size_t>(v.OutputWidth()) *
                                  static_cast<size_t>(v.OutputHeight()) * 4);
        SDL_RenderReadPixels(display->GetRenderer().Native(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                             v.OutputWidth() * 4);
        std::vector<float> coverage(rgba.size() / 4);
        for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = static_cast<float>(rgba[i * 4]) / 255.0f;
        return coverage;
    }
};

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float length2 = Vec2::Dot(d, d);
    const float t = length2 > 0 ? std::clamp(Vec2::Dot(p - a, d) / length2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + d * t);
}

struct Shape {
    const char* name;
    std::vector<Vec2> points;  // canvas units
    float width;
};

// Sharp turns first: a V, a hairpin that doubles back on itself, a slanted line, a dot.
const Shape kShapes[] = {
    {"V", {{200, 1500}, {420, 900}, {640, 1500}}, 40},
    {"hairpin", {{250, 600}, {850, 640}, {250, 680}}, 36},
    {"slanted line", {{150, 300}, {930, 510}}, 22},
    {"dot", {{540, 1200}}, 50},
};

TEST_F(StrokeLookTest, EdgesFadeWithinAPixelAndTurnsStayWholeAtEveryScale) {
    for (OutputSize size : kSizes) {
        Open(size);
        for (const Shape& shape : kShapes) {
            LineRenderer& line = Line(shape.points, shape.width, Color::White());
            const std::vector<float> coverage = Coverage();
            const CanvasViewport& v = display->Viewport();
            std::vector<Vec2> pixels;
            for (Vec2 p : shape.points) pixels.push_back(v.CanvasToPixel(p));
            const float radius = shape.width * v.Scale() / 2;
            float worstEdge = 0;
            int inside = 0, outside = 0, edge = 0, gaps = 0, spills = 0;
            for (int y = 0; y < v.OutputHeight(); ++y) {
                for (int x = 0; x < v.OutputWidth(); ++x) {
                    const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    float distance = DistanceToSegment(centre, pixels[0], pixels[0]);
                    for (size_t i = 1; i < pixels.size(); ++i)
                        distance = std::min(distance, DistanceToSegment(centre, pixels[i - 1], pixels[i]));
                    const float shown = coverage[static_cast<size_t>(y * v.OutputWidth() + x)];
                    if (distance <= radius - 1) {
                        ++inside;
                        gaps += shown < 0.97f;  // a gap, or a notch at a turn
                    } else if (distance >= radius + 1) {
                        ++outside;
                        spills += shown > 0.03f;  // a corner past a round cap, or a spike at a turn
                    } else {
                        ++edge;
                        const float ideal = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
                        worstEdge = std::max(worstEdge, std::abs(shown - ideal));
                    }
                }
            }
            const std::string where = std::string(shape.name) + " at " + std::to_string(size.width) + "x" +
                                      std::to_string(size.height);
            EXPECT_GT(inside, 0) << where;
            EXPECT_GT(edge, 0) << where;
            EXPECT_EQ(gaps, 0) << where;
            EXPECT_EQ(spills, 0) << where;
            // A stair step would put a pixel half a pixel off its ideal coverage.
            EXPECT_LT(worstEdge, 0.2f) << where;
            line.GetGameObject().SetActive(false);
        }
    }
}

TEST_F(StrokeLookTest, RoundCapReachesHalfTheWidthPastTheEnd) {
    for (OutputSize size : kSizes) {
        Open(size);
        const Vec2 end{700, 960};
        LineRenderer& line = Line({{300, 960}, end}, 60, Color::White());
        const std::vector<float> coverage = Coverage();
        const CanvasViewport& v = display->Viewport();
        // Summed along the row through the line's middle, past its end, the coverage is how
        // far the cap reaches, in pixels.
        const Vec2 tip = v.CanvasToPixel(end);
        const int row = static_cast<int>(std::lround(tip.y - 0.5f));  // its centre nearest the middle
        float reach = 0;
        for (int x = static_cast<int>(tip.x); x < v.OutputWidth(); ++x)
            reach += coverage[static_cast<size_t>(row * v.OutputWidth() + x)];
        reach -= tip.x - std::floor(tip.x);  // the part of the first pixel before the end
        EXPECT_NEAR(reach, 30 * v.Scale(), 0.6f) << size.width << "x" << size.height;
        line.GetGameObject().SetActive(false);
    }
}

TEST_F(StrokeLookTest, SeeThroughStrokeIsOneToneWhereItCrossesItself) {
    Open({540, 960});
    // A hairpin and a loop over itself, at half strength.
    Line({{200, 700}, {800, 720}, {200, 740}, {500, 400}, {500, 1000}}, 40, Color::White().WithAlpha(0.5f));
    const std::vector<float> coverage = Coverage();
    float darkest = 1, lightest = 0;
    for (float value : coverage)
        if (value > 0.45f) {
            darkest = std::min(darkest, value);
            lightest = std::max(lightest, value);
        }
    EXPECT_NEAR(lightest, 0.5f, 0.01f) << "an overlap blended twice is brighter";
    EXPECT_NEAR(darkest, 0.5f, 0.05f);
}

TEST_F(StrokeLookTest, StrokeGrownOverFramesLooksLikeOneDrawnAtOnce) {
    Open({613, 1000});
    std::vector<Vec2> path;
    for (int i = 0; i < 120; ++i) {
        const float t = static_cast<float>(i) / 119;
        path.push_back({100 + 880 * t, 960 + 500 * std::sin(t * 9)});
    }
    LineRenderer& grown = Line({path[0]}, 30, Color::FromHex(0xE8457AFF));
    for (size_t n = 2; n <= path.size(); n += 7) {
        grown.SetPositionCount(static_cast<int>(n));
        for (size_t i = 0; i < n; ++i) grown.SetPosition(static_cast<int>(i), Vec3(path[i]));
        display->RenderFrame();
    }
    grown.SetPositionCount(static_cast<int>(path.size()));
    for (size_t i = 0; i < path.size(); ++i) grown.SetPosition(static_cast<int>(i), Vec3(path[i]));
    const std::vector<float> stepped = Coverage();
    grown.GetGameObject().SetActive(false);
    Line(path, 30, Color::FromHex(0xE8457AFF));
    const std::vector<float> once = Coverage();
    size_t differing = 0;
    for (size_t i = 0; i < once.size(); ++i) differing += stepped[i] != once[i];
    EXPECT_EQ(differing, 0u) << "pixels that differ";
}

// Under a turned mask (the page-curl book's) a stroke is cut to the mask's edges and keeps
// its strength.
TEST_F(StrokeLookTest, TurnedMaskCutsAStrokeAndKeepsItsStrength) {
    Open({540, 960});
    GameObject& mask = engine.CreateObject("mask");
    mask.Transform().Place({0, 0}, {540, 960}, {400, 400});
    mask.Transform().rotation = 30;
    mask.AddComponent<RectMask2D>();
    LineRenderer& line = Line({{100, 960}, {980, 960}}, 60, Color::White().WithAlpha(0.5f));
    line.GetGameObject().SetParent(&mask);
    const std::vector<float> coverage = Coverage();
    const CanvasViewport& v = display->Viewport();
    auto at = [&](Vec2 canvas) {
        const Vec2 p = v.CanvasToPixel(canvas);
        return coverage[static_cast<size_t>(static_cast<int>(p.y) * v.OutputWidth() + static_cast<int>(p.x))];
    };
    EXPECT_NEAR(at({540, 960}), 0.5f, 0.01f);
    EXPECT_NEAR(at({760, 960}), 0.5f, 0.01f);  // by the edge, where the cut runs through the pixels drawn
    EXPECT_EQ(at({900, 960}), 0.0f) << "beyond the mask";
}

}  // namespace
}  // namespace pn
