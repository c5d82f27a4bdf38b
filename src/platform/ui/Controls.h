// The controls every screen shares, built by the scene kit: one close control, one padlock,
// and one dialog (a backdrop that dims the screen and takes every tap, a card, a title, a
// prompt and its buttons), so a screen never draws its own.
#pragma once

#include <string>

#include "platform/ui/SceneKit.h"

namespace pn::ui {

// The close control's size, the same on every screen.
inline constexpr Vec2 kCloseSize{120, 120};

// Where the close control sits on a card or panel of SIZE: in its top-right corner.
Vec2 CloseCorner(Vec2 size);
// The close control under PARENT with its centre at AT.
Button& AddCloseButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at);
// The padlock of SIZE (its picture keeps its proportions) under PARENT at AT.
Image& AddPadlock(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size);

// How a dialog's button looks: the one to press (green, white label) or the way out
// (the card's own colour, a muted label).
enum class DialogButtonKind { Main, Quiet };

struct Dialog {
    GameObject* root = nullptr;  // the backdrop; inactive until shown
    GameObject* card = nullptr;

    // A button with LABEL on the card, its centre at AT from the card's top-left corner.
    Button& AddButton(Engine& engine, const std::string& name, std::string label, DialogButtonKind kind,
                      Vec2 at, Vec2 size) const;
};

// A dialog under PARENT: the backdrop ROOT_NAME over the whole canvas, the card of CARD_SIZE
// centred a little below the middle, TITLE and PROMPT (none when empty) at its top; the card
// and the texts are named PREFIX + "Card", "Title", "Prompt". It starts inactive.
Dialog AddDialog(Engine& engine, const std::string& rootName, const std::string& prefix, GameObject* parent,
                 Vec2 cardSize, std::string title, std::string prompt);

}  // namespace pn::ui
