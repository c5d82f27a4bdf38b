// A button: clicks when a press and its release land on it while it is interactable. Its
// target graphic (the graphic on the same object unless set) shows the normal, pressed
// and disabled looks as a colour tint.
#pragma once

#include "platform/reactive/CallbackList.h"
#include "platform/reactive/Observable.h"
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
    CallbackList<> onClick;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // One unit per click.
    Observable<Unit> OnClickAsObservable() const { return _clicks.AsObservable(); }
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ApplyLook();
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    Subject<Unit> _clicks;
};

}  // namespace pn
