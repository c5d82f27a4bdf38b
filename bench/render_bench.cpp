// One software-rendered frame at 540 x 960 of 50 full-width pictures, 20 labels and a
// 300-point line, against a bare clear-and-present frame of the same size measured in the
// same run (the counter x_clear_frame is the ratio).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

// The drawing is 1080 x 400, the same size BuildScene gives each object that shows it.
const char* kPictureSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="400"><rect width="1080" height="400" rx="40" fill="#8ECAE6"/>)"
    R"(<circle cx="200" cy="200" r="150" fill="#FFB703"/><path d="M400 350 L600 80 L800 350 Z" fill="#219EBC"/></svg>)";

// The display is attached to the caller's engine; both callers declare the engine first, so the
// display is destroyed before it.
std::unique_ptr<Display> HeadlessDisplay(Engine& engine) {
    DisplayOptions options;
    options.headless = true;
    auto display = Display::Create(options);
    if (display) display->Attach(engine);
    return display;
}

// Mean over the whole run with only two outer clock readings, so their cost is spread over the
// frames; frames must be above zero.
double SecondsPerFrame(int frames, const std::function<void()>& frame) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BuildScene(Engine& engine) {
    PictureRef picture = Picture::FromSvg(kPictureSvg, "bench picture");
    // All fifty objects share one picture. They step down by 30 from y 200 to 1670 while each is
    // 400 tall, so they overlap heavily and the same pixels are covered many times.
    for (int i = 0; i < 50; ++i) {
        GameObject& object = engine.CreateObject("picture");
        object.Transform().Place({0, 0}, {540, 200 + 30.0f * static_cast<float>(i)}, {1080, 400});
        object.AddComponent<Image>().sprite = picture;
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& object = engine.CreateObject("label");
        object.Transform().Place({0, 0}, {540, 100 + 90.0f * static_cast<float>(i)}, {900, 80});
        Text& text = object.AddComponent<Text>();
        // The number makes every label's text different, and the text mixes Latin and Japanese
        // characters.
        text.text = "Level " + std::to_string(i + 1) + " · ステージ";
        text.color = Color::Black();
    }
    LineRenderer& line = engine.CreateObject("line").AddComponent<LineRenderer>();
    line.width = 24;
    line.color = Color::FromHex(0x3D405BFF);
    line.SetPositionCount(300);
    for (int i = 0; i < 300; ++i) {
        // Dividing by 299, not 300, makes t reach exactly 1 at the last point, so x runs from 100
        // to 980 while y swings up to 600 either side of 960.
        const float t = static_cast<float>(i) / 299;
        line.SetPosition(i, {100 + 880 * t, 960 + 600 * std::sin(t * 12), 0});
    }
}

void BM_ClearAndPresent(benchmark::State& state) {
    Engine engine(WallClock::Virtual({}), 1);
    auto display = HeadlessDisplay(engine);
    Renderer& renderer = display->GetRenderer();
    for (auto _ : state) {
        renderer.BeginFrame(Color::White());
        renderer.Present();
    }
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMicrosecond);

void BM_SceneFrame(benchmark::State& state) {
    Engine engine(WallClock::Virtual({}), 1);
    auto display = HeadlessDisplay(engine);
    Renderer& renderer = display->GetRenderer();
    BuildScene(engine);
    display->RenderFrame();  // rasterise and cache before timing
    // The baseline calls the renderer directly, so the scene already built is not drawn, and it
    // finishes before the benchmark loop starts.
    const double clear = SecondsPerFrame(200, [&] {
        renderer.BeginFrame(Color::White());
        renderer.Present();
    });
    double total = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // The engine is not stepped here, so the time covers drawing and presenting a still scene.
        display->RenderFrame();
        display->Present();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    // Mean scene frame over mean clear frame, both in seconds: 2 s over 100 frames is 0.02, and
    // against a clear of 0.001 that gives 20.
    state.counters["x_clear_frame"] = total / static_cast<double>(frames) / clear;
    state.counters["clear_us"] = clear * 1e6;
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pn
