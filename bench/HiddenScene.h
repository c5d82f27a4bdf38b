// A small visible screen (twenty widgets, five of them with a per-frame step) beside
// COUNT hidden objects, each with a widget and a per-frame step, in inactive groups of
// ten: what a scene holding panels, pools and stages nobody sees looks like. Also the
// timing helper that measures the 100-object case inside another benchmark's run.
#pragma once

#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace pn::bench {

class Spinner : public Component {
public:
    void Update() override { angle += 0.5f; }
    float angle = 0;
};

struct HiddenScene {
    Engine engine{WallClock::Virtual({}), 1};
    EventSystem events{engine};

    explicit HiddenScene(int hiddenCount) {
        GameObject& screen = engine.CreateObject("screen");
        screen.Transform().Stretch();
        for (int i = 0; i < 20; ++i) {
            GameObject& widget = engine.CreateObject("widget", &screen);
            widget.Transform().Place({0, 0}, {100 + 40.0f * static_cast<float>(i), 960}, {200, 200});
            widget.AddComponent<Image>();
            if (i % 4 == 0) widget.AddComponent<Spinner>();
        }
        GameObject* group = nullptr;
        for (int i = 0; i < hiddenCount; ++i) {
            if (i % 10 == 0) {
                group = &engine.CreateObject("hidden group");
                group->SetActive(false);
            }
            GameObject& object = engine.CreateObject("hidden", group);
            object.Transform().Place({0, 0}, {540, 960}, {300, 300});
            object.AddComponent<Image>();
            object.AddComponent<Spinner>();
        }
        engine.Step(1.0 / 60);  // start-up steps out of the way
    }
};

// Seconds per call of OP, over at least a tenth of a second of calls.
inline double SecondsPerCall(const std::function<void()>& op) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    int64_t calls = 0;
    while (Clock::now() - start < std::chrono::milliseconds(100)) {
        for (int i = 0; i < 100; ++i) op();
        calls += 100;
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(calls);
}

// Seconds per call of OP in the 100-hidden-object scene, and per benchmark iteration of
// OP in a scene of STATE.range(0) hidden objects; the ratio goes in the x_100_hidden counter.
inline void RunAgainstHundredHidden(benchmark::State& state, const std::function<void(HiddenScene&)>& op) {
    double baseline = 0;
    {
        HiddenScene base(100);
        baseline = SecondsPerCall([&] { op(base); });
    }
    HiddenScene scene(static_cast<int>(state.range(0)));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) op(scene);
    const double perCall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    state.counters["x_100_hidden"] = perCall / baseline;
}

}  // namespace pn::bench
