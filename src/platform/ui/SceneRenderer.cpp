// Scene drawing.
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/LetterboxTone.h"

#include <cmath>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/ConvexClip.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/SceneWalk.h"

namespace pn {
namespace {

// Paints one frame in a single walk over the scene. Occluders are registered with the renderer
// first, because objects early in the walk need to know what will later cover them. The walk then
// draws each object on entry and keeps a stack of clips that grows on entry and shrinks on
// leaving.
std::vector<Vec2> CornersOf(const GameObject& object) {
    const Quad corners = object.Transform().WorldCorners();
    return {corners.begin(), corners.end()};
}

// What an occluder paints: its rectangle cut to the masks of the objects above it (its
// own mask clips only its children). For any other drawing, where it can paint.
std::vector<Vec2> OccludedArea(const GameObject& object) {
    std::vector<Vec2> area = CornersOf(object);
    for (const GameObject* above = object.Parent(); above && !area.empty(); above = above->Parent())
        if (const RectMask2D* mask = above->GetComponent<RectMask2D>(); mask && mask->Enabled())
            area = ClipConvex(area, CornersOf(*above));
    return area;
}

// An image drawn as a plain picture or fill over its whole rectangle, whose quad is then its
// rectangle's corners as the image works them out.
std::optional<Quad> PlainImageQuad(const Image& image) {
    if (typeid(image) != typeid(Image) || (image.sprite && image.preserveAspect) ||
        image.material.HasFloat(Image::kFlipParameter))
        return std::nullopt;
    const RectTransform& t = image.GetTransform();
    const Rect r = t.LocalRect();
    const Affine2 m = t.LocalToWorld();
    return Quad{m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()),
                m.Apply({r.x + r.width, r.y})};
}

// Draws what a cached layer's subtree recorded this frame: its layer when it drew the same
// the frame before (composing it the first time), otherwise the recording itself.
void DrawCachedLayer(Renderer& renderer, CachedLayer& cached) {
    const DrawList& recorded = cached.recording;
    if (!(recorded == cached.drawn)) {
        cached.composed = false;
        cached.layer = {};
        recorded.Replay(renderer);
    } else {
        if (!cached.composed) cached.composed = renderer.ComposeLayer(recorded, cached.layer);
        bool drawn = false;
        if (cached.composed) {
            recorded.RemoveOuterCovers(renderer);
            drawn = renderer.DrawLayer(cached.layer);
            cached.composed = drawn;  // composed for another output size
        }
        if (!drawn) recorded.Replay(renderer);
    }
    std::swap(cached.drawn, cached.recording);
}

}  // namespace

void RenderScene(const Engine& engine, Renderer& renderer, Color background) {
    const LetterboxTone* tone = engine.FindFirstObjectOfType<LetterboxTone>();
    const bool toned = tone && tone->Enabled();
    renderer.BeginFrame(background, toned ? tone->color : Color::Black(),
                        toned ? tone->sides.get() : nullptr);
    // Everything drawn before an occluder may leave out what it will paint over.
    std::unordered_multimap<const GameObject*, int> covers;
    for (const Occluder* occluder : engine.FindObjectsOfType<Occluder>())
        if (occluder->Enabled())
            covers.emplace(&occluder->GetGameObject(),
                           renderer.AddCover(OccludedArea(occluder->GetGameObject())));
    // So does every large image drawn opaque, over the solid part of its picture, unless
    // its object says what it paints already.
    for (const Image* image : engine.FindObjectsOfType<Image>()) {
        if (!image->Enabled() || covers.contains(&image->GetGameObject())) continue;
        const std::optional<Quad> quad = PlainImageQuad(*image);
        if (!quad) continue;
        const int id = renderer.AddCoverOf(image->sprite.get(), *quad, image->color * image->stateTint,
                                           OccludedArea(image->GetGameObject()));
        if (id >= 0) covers.emplace(&image->GetGameObject(), id);
    }
    struct Mask {
        const GameObject* object;
        bool turned;  // clipped to its turned outline rather than a clip rectangle
    };
    std::vector<Mask> masks;
    // The cached layer whose subtree is being recorded.
    const GameObject* layerRoot = nullptr;
    CachedLayer* layer = nullptr;
    WalkDrawOrder(
        engine,
        [&](GameObject& object) {
            if (!layerRoot)
                if (CachedLayer* cached = object.GetComponent<CachedLayer>();
                    cached && cached->Enabled() && renderer.CanDrawLayers()) {
                    layerRoot = &object;
                    layer = cached;
                    renderer.StartRecording(cached->recording);
                }
            if (!covers.empty()) {
                const auto [first, last] = covers.equal_range(&object);
                for (auto cover = first; cover != last; ++cover) renderer.RemoveCover(cover->second);
            }
            for (const auto& component : object.Components())
                if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic && graphic->Enabled())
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
            if (!masks.empty() && masks.back().object == &object) {
                if (masks.back().turned)
                    renderer.PopTurnedClip();
                else
                    renderer.PopClip();
                masks.pop_back();
            }
            if (layerRoot == &object) {
                renderer.StopRecording();
                DrawCachedLayer(renderer, *layer);
                layerRoot = nullptr;
            }
        });
}

}  // namespace pn
