// Button clicks and looks.
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace pn {

// Turns pointer events and the interactable and held-down settings into a button's tint, face,
// size and clicks. The handlers and setters change the state flags and then call ApplyLook, which
// works out tint and face afresh from all of them, while Update moves the scale towards its target
// frame by frame. A copy starts unpressed, unhovered and not held, but takes over _face, so one
// made while disabledFace is showing can still get its own face back.
Button::Button(const Button& other)
    : Component(other),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      highlightedColor(other.highlightedColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      disabledFace(other.disabledFace),
      _interactable(other._interactable),
      _face(other._face) {}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyLook();
}

void Button::OnDisable() {
    _pressed = false;
    _hovered = false;
    _heldDown = false;
    GetGameObject().Transform().feedbackScale = 1.0f;
    ApplyLook();
}

void Button::Update() {
    float& current = GetGameObject().Transform().feedbackScale;
    const float target = _pressed || _heldDown ? kPressedScale : 1.0f;
    if (current == target) return;
    // Full travel is 0.08 at 14 * 0.08 = 1.12 per second, about 0.07 seconds at any frame rate.
    // The clamp below lands exactly on the target, which the equality test above relies on.
    const float step =
        kPressSpeed * (1.0f - kPressedScale) * static_cast<float>(GetEngine().Time().deltaTime);
    current = current < target ? std::min(target, current + step) : std::max(target, current - step);
}

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Dropped here so that enabling the button again in mid-press does not bring the pressed look
    // back.
    if (!interactable) _pressed = false;
    ApplyLook();
}

void Button::SetHeldDown(bool held) {
    _heldDown = held;
    ApplyLook();
}

void Button::ApplyLook() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (Image* image = disabledFace ? dynamic_cast<Image*>(graphic) : nullptr) {
        const bool disabled = !_interactable && !_heldDown;
        // The face is saved only when it is not already disabledFace; otherwise a second call
        // while disabled would overwrite _face with disabledFace and lose the original.
        if (disabled && image->sprite != disabledFace) {
            _face = image->sprite;
            image->sprite = disabledFace;
        } else if (!disabled && image->sprite == disabledFace) {
            image->sprite = _face;
        }
    }
    // The order is the priority: held down beats disabled, which beats pressed, then hover.
    if (_heldDown)
        graphic->stateTint = pressedColor;
    else if (!_interactable)
        graphic->stateTint = disabledColor;
    else if (_pressed)
        graphic->stateTint = pressedColor;
    else if (_hovered)
        graphic->stateTint = highlightedColor;
    else
        graphic->stateTint = normalColor;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!_interactable || !IsActiveAndEnabled()) return;
    _pressed = true;
    ApplyLook();
}

void Button::OnPointerUp(PointerEventData& event) {
    _pressed = false;
    // The press became a drag of something else (a list scrolled from this button): the pointer
    // no longer means this button, though it may still be over it as the list carries the button
    // along, so the button stops showing the hover as well, until the pointer comes back in.
    if (event.dragging) _hovered = false;
    ApplyLook();
}

void Button::OnPointerEnter(PointerEventData& event) {
    _hovered = !event.isTouch;
    ApplyLook();
}

void Button::OnPointerExit(PointerEventData&) {
    _hovered = false;
    ApplyLook();
}

void Button::OnPointerClick(PointerEventData&) {
    // Checked again because the button may have been disabled since the press.
    if (!_interactable || !IsActiveAndEnabled()) return;
    if (!clickSound.empty()) Audio::PlayEffect(clickSound);
    _clicked.Fire();
}

}  // namespace pn
