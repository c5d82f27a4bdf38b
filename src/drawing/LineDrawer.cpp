// Stroke capture: pointer handlers feed the shared stroke meter, the polyline and the
// pencil marker; the result is published by a routine one frame after the release.
#include "drawing/LineDrawer.h"

#include "foundation/GameSound.h"
#include "foundation/LayerConstants.h"
#include "foundation/SingletonComponent.h"
#include "platform/log/Log.h"
#include "platform/ui/FadeOut.h"

namespace pn {

void LineDrawer::Awake() {
    RegisterSingleton(Singleton, *this);
}

void LineDrawer::Start() {
    // The canvas is flat: every widget, the drawer included, sits at depth 0.
    _meter.SetSelfZ(0.0f);
    SetActivePencilIfNeed(false);
}

bool LineDrawer::IsOverCorrectArea(const PointerEventData& event) {
    // The layer table is fixed for the life of the program: look the name up once.
    static const int correctLayer = LayerMask::NameToLayer("CorrectArea");
    // The raycast the event system made for this pointer event; no second one.
    for (const RaycastResult& hit : event.RaycastAll())
        if (GameObject* object = hit.gameObject.Get(); object && object->layer == correctLayer) return true;
    return false;
}

void LineDrawer::OnPointerDown(PointerEventData& event) {
    const Vec2 world = event.pointerCurrentRaycast.worldPosition.XY();
    _drawing = true;
    _meter.Press(world, IsOverCorrectArea(event));
    if (LineRenderer* line = _lineRenderer.Get()) {
        line->SetPositionCount(1);
        line->SetPosition(0, Vec3(world, _meter.SelfZ()));
    }
    SetPencilPositionIfNeed(Vec3(event.position, 0));
    SetActivePencilIfNeed(true);
    GameSound::Play(Sfx::StrokeStart);
}

void LineDrawer::OnDrag(PointerEventData& event) {
    if (!_meter.IsIn()) return;
    const Vec2 world = event.pointerCurrentRaycast.worldPosition.XY();
    if (!_meter.Drag(world, IsOverCorrectArea(event))) return;
    if (LineRenderer* line = _lineRenderer.Get()) {
        const int count = line->PositionCount();
        line->SetPositionCount(count + 1);
        line->SetPosition(count, Vec3(world, _meter.SelfZ()));
    }
    SetPencilPositionIfNeed(Vec3(event.position, 0));
}

void LineDrawer::OnPointerUp(PointerEventData& event) {
    _drawing = false;
    SetActivePencilIfNeed(false);
    const Vec3 hit = event.pointerCurrentRaycast.worldPosition;
    _meter.Release(hit, IsOverCorrectArea(event));
    OnEnd();
}

void LineDrawer::OnPointerEnter(PointerEventData&) {
    _meter.Enter();
}

void LineDrawer::OnPointerExit(PointerEventData&) {
    _meter.Exit();
    SetActivePencilIfNeed(false);
}

void LineDrawer::SetActivePencilIfNeed(bool isActive) {
    if (GameObject* pencil = _drawPencil.Get()) pencil->SetActive(isActive);
}

void LineDrawer::SetPencilPositionIfNeed(Vec3 position) {
    if (GameObject* pencil = _drawPencil.Get()) pencil->Transform().SetWorldPosition(position.XY());
}

void LineDrawer::FadeOutLastStroke() {
    const LineRenderer* line = _lineRenderer.Get();
    const std::vector<Vec3>& points = _meter.Positions();
    if (!line || points.empty()) return;
    GameObject& copy = GetEngine().Instantiate(line->GetGameObject(), line->GetGameObject().Parent());
    copy.SetName("MissedStroke");
    if (auto* shown = copy.GetComponent<LineRenderer>()) {
        shown->SetPositions(points);
        shown->color = kMissTint;
    }
    copy.AddComponent<FadeOut>().seconds = kMissFadeSeconds;
}

void LineDrawer::OnEnd() {
    if (LineRenderer* line = _lineRenderer.Get()) line->SetPositionCount(0);
    StartCoroutine(lateOnEnd());
}

Routine LineDrawer::lateOnEnd() {
    co_await NextFrame();
    const DrawResult result = _meter.Result();
    Log::Info("draw result:" + result.ToString());
    _drawEndSubject.OnNext(result);
}

}  // namespace pn
