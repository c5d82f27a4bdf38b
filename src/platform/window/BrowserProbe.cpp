// The browser probe's JSON, built on the main thread when the page asks for it.
#ifdef __EMSCRIPTEN__
#include "platform/window/BrowserProbe.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <vector>

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/CanvasViewport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/window/Display.h"

namespace pn {
namespace {

// Holds the run being shown and a ring of recent frame costs, and turns them into one JSON text
// when asked. ProbeInBrowser sets the run, RecordFrameCost adds a cost after a frame, and pn_probe
// only reads both. Without a run the answer is an empty object.
Engine* g_engine = nullptr;
Display* g_display = nullptr;
constexpr size_t kCostWindow = 120;
struct FrameCost {
    double step = 0;
    double present = 0;
};
std::array<FrameCost, kCostWindow> g_costs{};
// Counts on without wrapping: modulo the window it gives the slot to overwrite, so with 125 frames
// recorded the next goes to slot 5, and capped at the window it gives how many slots are filled.
size_t g_costCount = 0;

// Takes a copy, so sorting leaves the caller's list alone. The list must not be empty; with an
// even count the median is the upper middle value, index 60 of 120.
nlohmann::json Summary(std::vector<double> costs) {
    std::sort(costs.begin(), costs.end());
    return {{"median", costs[costs.size() / 2]},
            {"mean", std::accumulate(costs.begin(), costs.end(), 0.0) / static_cast<double>(costs.size())}};
}

}  // namespace

void ProbeInBrowser(Engine* engine, Display* display) {
    g_engine = engine;
    g_display = display;
}

void RecordFrameCost(double stepSeconds, double presentSeconds) {
    g_costs[g_costCount++ % kCostWindow] = {stepSeconds * 1000.0, presentSeconds * 1000.0};
}

}  // namespace pn

extern "C" EMSCRIPTEN_KEEPALIVE const char* pn_probe() {
    using pn::Vec2;
    // Static, so the returned pointer stays valid after the call, until the next one overwrites
    // the text.
    static std::string text;
    nlohmann::json probe = nlohmann::json::object();
    if (pn::g_engine && pn::g_display) {
        const pn::CanvasViewport& view = pn::g_display->Viewport();
        const Vec2 origin = view.CanvasToPixel(pn::CanvasViewport::TopLeftToCanvas({0, 0}));
        // A point one canvas unit away from the corner: its x distance from the origin in pixels
        // is the scale.
        const Vec2 unit = view.CanvasToPixel(pn::CanvasViewport::TopLeftToCanvas({1, 1}));
        probe["scene"] = pn::g_engine->SceneName();
        probe["paused"] = pn::g_engine->IsPaused();
        probe["frame"] = pn::g_engine->Time().frameCount;
        probe["view"] = {{"originX", origin.x},
                         {"originY", origin.y},
                         {"scale", unit.x - origin.x},
                         {"pixelWidth", view.OutputWidth()},
                         {"pixelHeight", view.OutputHeight()}};
        const size_t frames = std::min(pn::g_costCount, pn::kCostWindow);
        if (frames > 0) {
            std::vector<double> step, present, whole;
            for (size_t i = 0; i < frames; ++i) {
                step.push_back(pn::g_costs[i].step);
                present.push_back(pn::g_costs[i].present);
                // Summed per frame, because the median of the sums is not the sum of the two
                // medians.
                whole.push_back(pn::g_costs[i].step + pn::g_costs[i].present);
            }
            probe["frameCostMs"] = {{"frames", frames},
                                    {"whole", pn::Summary(whole)},
                                    {"step", pn::Summary(step)},
                                    {"present", pn::Summary(present)}};
        }
        nlohmann::json objects = nlohmann::json::array();
        for (pn::GameObject* object : pn::g_engine->Objects()) {
            if (object->IsDestroyRequested() || !object->ActiveInHierarchy()) continue;
            const pn::RectTransform& t = object->Transform();
            const Vec2 centre = pn::CanvasViewport::CanvasToTopLeft(t.TransformPoint(t.LocalRect().Center()));
            nlohmann::json entry = {{"name", object->Name()}, {"x", centre.x}, {"y", centre.y}};
            if (const auto* label = object->GetComponent<pn::Text>()) entry["text"] = label->text;
            if (const auto* button = object->GetComponent<pn::Button>()) entry["button"] = button->Enabled();
            objects.push_back(std::move(entry));
        }
        probe["objects"] = std::move(objects);
    }
    // Bytes that are not valid UTF-8 in a name or label are replaced; the default handler would
    // throw.
    text = probe.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}
#endif
