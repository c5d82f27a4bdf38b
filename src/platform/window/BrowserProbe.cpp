// The browser probe's JSON, built on the main thread when the page asks for it.
#include "platform/window/BrowserProbe.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/CanvasViewport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/window/Display.h"
#endif

namespace pn {
namespace {

Engine* g_engine = nullptr;
Display* g_display = nullptr;
constexpr size_t kCostWindow = 120;
std::array<double, kCostWindow> g_costs{};
size_t g_costCount = 0;

}  // namespace

void ProbeInBrowser(Engine* engine, Display* display) {
    g_engine = engine;
    g_display = display;
}

void RecordFrameCost(double seconds) {
    g_costs[g_costCount++ % kCostWindow] = seconds * 1000.0;
}

}  // namespace pn

#ifdef __EMSCRIPTEN__
extern "C" EMSCRIPTEN_KEEPALIVE const char* pn_probe() {
    using pn::Vec2;
    static std::string text;
    nlohmann::json probe = nlohmann::json::object();
    if (pn::g_engine && pn::g_display) {
        const pn::CanvasViewport& view = pn::g_display->Viewport();
        const Vec2 origin = view.CanvasToPixel(pn::CanvasViewport::TopLeftToCanvas({0, 0}));
        const Vec2 unit = view.CanvasToPixel(pn::CanvasViewport::TopLeftToCanvas({1, 1}));
        probe["scene"] = pn::g_engine->SceneName();
        probe["paused"] = pn::g_engine->IsPaused();
        probe["frame"] = pn::g_engine->Time().frameCount;
        probe["view"] = {{"originX", origin.x},
                         {"originY", origin.y},
                         {"scale", unit.x - origin.x},
                         {"pixelWidth", view.OutputWidth()},
                         {"pixelHeight", view.OutputHeight()}};
        std::vector<double> costs(
            pn::g_costs.begin(),
            pn::g_costs.begin() + static_cast<std::ptrdiff_t>(std::min(pn::g_costCount, pn::kCostWindow)));
        if (!costs.empty()) {
            std::sort(costs.begin(), costs.end());
            probe["frameCostMs"] = {{"mean", std::accumulate(costs.begin(), costs.end(), 0.0) / costs.size()},
                                    {"median", costs[costs.size() / 2]},
                                    {"frames", costs.size()}};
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
    text = probe.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.c_str();
}
#endif
