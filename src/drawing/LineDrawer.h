// The drawing surface of the stage screen: takes the pointer events of one stroke at a
// time, draws it as a polyline under a pencil marker while the finger moves, measures it
// sample by sample, and one frame after the release publishes the measurements on
// OnDrawEnd. It knows nothing about stages: a sample is "correct" when a widget on the
// "CorrectArea" layer lies under the pointer. One drawer per scene (Singleton).
#pragma once

#include "drawing/DrawResult.h"
#include "drawing/StrokeMeter.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/PointerEvents.h"

namespace pn {

class LineDrawer final : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler,
                         public IPointerEnterHandler,
                         public IPointerExitHandler {
public:
    inline static Ref<LineDrawer> Singleton;

    // Scene values: the polyline that shows the stroke and the marker under the finger.
    Ref<LineRenderer> _lineRenderer;
    Ref<GameObject> _drawPencil;

    // Part of the drawer's face; nothing publishes on the three point streams.
    Observable<Vec3> OnTouchStart() const { return _pointerDownSubject.AsObservable(); }
    Observable<Vec3> OnTouchMove() const { return _dragSubject.AsObservable(); }
    Observable<Vec3> OnTouchEnd() const { return _pointerUpSubject.AsObservable(); }
    // One result per finished stroke, one frame after the release.
    Observable<DrawResult> OnDrawEnd() const { return _drawEndSubject.AsObservable(); }

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    // The samples and counters of the current (or last) stroke.
    const StrokeMeter& Meter() const { return _meter; }
    bool IsIn() const { return _meter.IsIn(); }
    // Whether a stroke is under way: from the press until the release.
    bool IsDrawing() const { return _drawing; }

    // A missed stroke stays where it was drawn, in a soft tint, and fades away over
    // kMissFadeSeconds; its copy removes itself when the fade ends.
    static constexpr double kMissFadeSeconds = 0.45;
    static constexpr Color kMissTint{0.55f, 0.47f, 0.66f, 0.85f};
    void FadeOutLastStroke();

protected:
    void Awake() override;
    void Start() override;

private:
    // Whether any widget under the event's pointer is on the "CorrectArea" layer, by the
    // raycast the event system made for the event.
    static bool IsOverCorrectArea(const PointerEventData& event);
    void SetActivePencilIfNeed(bool isActive);
    void SetPencilPositionIfNeed(Vec3 position);
    void OnEnd();
    Routine lateOnEnd();

    Subject<Vec3> _pointerDownSubject;
    Subject<Vec3> _dragSubject;
    Subject<Vec3> _pointerUpSubject;
    Subject<DrawResult> _drawEndSubject;
    bool _drawing = false;
    StrokeMeter _meter;  // positions, correctCount, distance, leftBottom, rightTop, isIn, _selfZ
};

}  // namespace pn
