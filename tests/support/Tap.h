// A tap on a button as the pointer system delivers it: it clicks only while the button is
// interactable and active in the scene, and its listeners run as they do in the game.
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace pn::testing {

inline void Tap(Button& button) {
    EventSystem events(button.GetEngine());
    PointerEventData event(events);
    button.OnPointerClick(event);
}

}  // namespace pn::testing
