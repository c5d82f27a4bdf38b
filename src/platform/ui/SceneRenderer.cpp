// Scene drawing.
#include "platform/ui/SceneRenderer.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SceneWalk.h"

namespace pn {

void RenderScene(const Engine& engine, Renderer& renderer, Color background) {
    renderer.BeginFrame(background);
    std::vector<const GameObject*> clipped;
    WalkDrawOrder(
        engine,
        [&](GameObject& object) {
            for (const auto& component : object.Components())
                if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
                    graphic->Render(renderer);
            const RectMask2D* mask = object.GetComponent<RectMask2D>();
            if (mask && mask->Enabled()) {
                renderer.PushClip(object.Transform().WorldCorners());
                clipped.push_back(&object);
            }
        },
        [&](GameObject& object) {
            if (!clipped.empty() && clipped.back() == &object) {
                renderer.PopClip();
                clipped.pop_back();
            }
        });
}

}  // namespace pn
