// Scene drawing.
#include "platform/ui/SceneRenderer.h"

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SceneWalk.h"

namespace pn {

void RenderScene(const Engine& engine, Renderer& renderer, Color background) {
    renderer.BeginFrame(background);
    struct Mask {
        const GameObject* object;
        bool turned;  // clipped to its turned outline rather than a clip rectangle
    };
    std::vector<Mask> masks;
    WalkDrawOrder(
        engine,
        [&](GameObject& object) {
            for (const auto& component : object.Components())
                if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
                    graphic->Render(renderer);
            const RectMask2D* mask = object.GetComponent<RectMask2D>();
            if (!mask || !mask->Enabled()) return;
            const Quad corners = object.Transform().WorldCorners();
            const bool turned = std::abs(corners[0].x - corners[1].x) > 1e-3f ||
                                std::abs(corners[0].y - corners[3].y) > 1e-3f;
            if (turned)
                renderer.PushTurnedClip(corners);
            else
                renderer.PushClip(corners);
            masks.push_back({&object, turned});
        },
        [&](GameObject& object) {
            if (masks.empty() || masks.back().object != &object) return;
            if (masks.back().turned)
                renderer.PopTurnedClip();
            else
                renderer.PopClip();
            masks.pop_back();
        });
}

}  // namespace pn
