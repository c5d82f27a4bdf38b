// A button: clicks when a press and its release land on it while it is interactable. Its
// target graphic (the graphic on the same object unless set) shows the normal, pressed
// and disabled looks as a colour tint, and the button itself sinks a little while pressed
// and springs back on release. A press that turns into a drag of something else (a list
// scrolled from the button) ends the pressed and the hover look at once. Every click plays
// the shared click sound, when one is set.
#pragma once

#include <string>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Signal.h"
#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace pn {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    Button() = default;
    // A copy has its own click stream and listeners.
    Button(const Button& other);
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }
    void RemapReferences(const CloneMap& map) override { targetGraphic = map.Remap(targetGraphic); }

    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // When set, an image target shows this face instead of its own while the button cannot be
    // pressed: a button that says "not now" plainly, rather than a tinted copy of itself.
    PictureRef disabledFace;

    // The effect every button's click plays; empty for none. Set once by the app.
    inline static std::string clickSound;
    // The size a held button shrinks to, and how fast it gets there and back (per second).
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kPressSpeed = 14.0f;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Every click, as an event and as a stream of one unit per click.
    Sink<> OnClick() const { return _clicked.AsSink(); }
    Observable<Unit> OnClickAsObservable() const { return Observable<Unit>(_clicked.AsSink()); }
    bool IsPressed() const { return _pressed; }
    // Holds the button in its pressed look and size, whatever the pointer and its interactable
    // state say, until released or hidden: for a press that starts something lasting, as Next
    // stays down from its press until the page turns.
    void SetHeldDown(bool held);
    bool IsHeldDown() const { return _heldDown; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyLook();
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _heldDown = false;
    PictureRef _face;  // the image target's own face, while disabledFace stands in for it
    Signal<> _clicked;
};

}  // namespace pn
