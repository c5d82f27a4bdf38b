// The page-curl book: the right-hand page of a book lifted at its bottom corner and turned
// over the spine. The corner follows a point, held to the reach a real page allows (a
// circle around the spine's bottom of the page width, one around its top of the page
// diagonal); the page is cut along the fold by two turned masks, ClippingPlane on the
// spine's side and NextPageClip beyond it. A turn starts by capturing the finished screen
// into the picture of the page being turned, so the screen itself lifts like a sheet; on
// release the page finishes the turn (OnFlip) or falls back (no event).
//
// Geometry is in BookPanel's local frame (z = 0). Its "world" points are output pixels,
// as the pointer gives them: a canvas point times the canvas scale factor k.
// Main thread only; the turn start and the tweens are routines of this component.
#pragma once

#include <functional>

#include "navigation/BookPage.h"
#include "platform/engine/Engine.h"
#include "platform/reactive/Signal.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"

namespace pn {

class BookInfinity final : public Component {
public:
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr double kTweenStepSeconds = 0.025;
    static constexpr float kReleaseTweenSeconds = 0.15f;

    // Scene values.
    Ref<Canvas> canvas;  // its scale factor is used at set-up; 1 without one
    Ref<GameObject> BookPanel;
    bool interactable = true;  // while a page is held, the corner follows the pointer
    bool enableShadowEffect = true;
    Ref<GameObject> ClippingPlane;
    Ref<GameObject> NextPageClip;
    Ref<GameObject> Shadow;
    Ref<GameObject> ShadowLTR;
    Ref<BookPage> Left;
    Ref<BookPage> LeftNext;
    Ref<BookPage> Right;
    Ref<BookPage> RightNext;
    // Fires when a turn completes.
    Sink<> OnFlip() const { return _flipped.AsSink(); }
    // Fires when a released page has fallen back to where it started.
    Sink<> OnFallBack() const { return _fellBack.AsSink(); }
    // Fires right after the screen has been captured onto the page that turns, before
    // the page is shown: what changes now happens beneath the captured sheet.
    Sink<> OnPageCaptured() const { return _pageCaptured.AsSink(); }

    Vec3 EndBottomLeft() const { return ebl; }
    Vec3 EndBottomRight() const { return ebr; }

    // The world point GLOBAL (output pixels) in BookPanel's local frame, z = 0.
    Vec3 transformPoint(Vec3 global) const;
    // One pointer-follow step.
    void UpdateBook();
    // Lays the pages out for a right-to-left turn with the corner pulled toward
    // FOLLOW_LOCATION (a local point).
    void UpdateBookRTLToPoint(Vec3 followLocation);
    // Starts a right-to-left turn with the corner at POINT; the caller runs it.
    Routine DragRightPageToPoint(Vec3 point);
    // Lets the held page go: it finishes turning or falls back.
    void ReleasePage();
    void TweenForward();
    void TweenBack();
    // Moves the follow point toward TO in steps of kTweenStepSeconds, then calls ON_FINISH.
    Routine TweenTo(Vec3 to, float duration, std::function<void()> onFinish);

    // Read-outs of the turn's state.
    bool PageDragging() const { return pageDragging; }
    FlipModeInfinity Mode() const { return mode; }
    Vec3 Corner() const { return c; }
    Vec3 FollowPoint() const { return f; }
    Vec3 SpineBottom() const { return sb; }
    Vec3 SpineTop() const { return st; }
    float Radius1() const { return radius1; }
    float Radius2() const { return radius2; }
    // The fold's end on the bottom edge, as the last layout found it.
    Vec3 FoldBottom() const { return _t1; }
    // The screen captured by the last turn start (null before one, or without a display).
    const PictureRef& Snapshot() const { return _snapshot; }

    // The layout rules on their own, for a book already set up.
    Vec3 Calc_C_Position(Vec3 followLocation);
    float Calc_T0_T1_Angle(Vec3 corner, Vec3 bookCorner, Vec3& t1) const;

protected:
    void Start() override;
    void Update() override;

private:
    float normalizeT1X(float t1x, Vec3 bookCorner) const;
    void Flip();
    void FallBack();
    // Local point of BookPanel to world (canvas units), and the reverse for positions.
    Vec2 PanelToWorld(Vec3 local) const;
    float ScaleFactor() const;

    float radius1 = 0;
    float radius2 = 0;
    Vec3 sb, st, c, ebr, ebl, f;
    bool pageDragging = false;
    FlipModeInfinity mode = FlipModeInfinity::RightToLeft;
    Vec3 _t1;
    PictureRef _snapshot;
    Signal<> _flipped;
    Signal<> _fellBack;
    Signal<> _pageCaptured;
};

}  // namespace pn
