// The shared controls: close, padlock, dialog.
#include "platform/ui/Controls.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiArt.h"

namespace pn::ui {
namespace {

PictureRef CardFace(Vec2 size) {
    return UiRoundedBox(static_cast<int>(size.x), static_cast<int>(size.y), "#FFFDF8", "#E6DCCF", 48);
}

// A dialog button's pill: green for the main one, the card's own colour for a quiet one.
PictureRef PillFace(Vec2 size, DialogButtonKind kind) {
    const bool main = kind == DialogButtonKind::Main;
    return UiPill(static_cast<int>(size.x), static_cast<int>(size.y), main ? "#5BBF7A" : "#FFFDF8",
                  main ? "#3E9A5C" : "#FFFDF8");
}

// Where a dialog's card sits on the canvas (its centre), and its title and prompt on the card.
constexpr Vec2 kCardCentre{540, 930};
constexpr float kTitleTop = 125, kPromptTop = 215;
constexpr Vec2 kTitleInset{100, 100}, kPromptInset{100, 80};

}  // namespace

Vec2 CloseCorner(Vec2 size) {
    constexpr float kInset = 20;
    return {size.x - kCloseSize.x / 2 - kInset, kCloseSize.y / 2 + kInset};
}

Button& AddCloseButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at) {
    return AddButton(engine, name, parent, at, kCloseSize, UiPicture("close"));
}

Image& AddPadlock(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    Image& padlock = AddPicture(AddChild(engine, name, parent, at, size), UiPicture("padlock"));
    padlock.preserveAspect = true;
    return padlock;
}

Button& Dialog::AddButton(Engine& engine, const std::string& name, std::string label, DialogButtonKind kind,
                          Vec2 at, Vec2 size) const {
    const bool main = kind == DialogButtonKind::Main;
    Button& button = ui::AddButton(engine, name + "Button", card, at, size, PillFace(size, kind));
    // The label sits a little above the pill's middle, over its face rather than its shadow.
    AddLabel(engine, name + "Label", &button.GetGameObject(), {size.x / 2, size.y / 2 - 5},
             {size.x - 80, size.y - 30}, std::move(label), main ? TextStyle::DialogTitle : TextStyle::Prompt,
             main ? Palette::OnButton : Palette::Muted);
    return button;
}

Dialog AddDialog(Engine& engine, const std::string& rootName, const std::string& prefix, GameObject* parent,
                 Vec2 cardSize, std::string title, std::string prompt) {
    GameObject& root = AddFill(engine, rootName, parent);
    AddTint(root, Palette::Dim, Taps::Catch);
    GameObject& card = AddChild(engine, prefix + "Card", &root, kCardCentre, cardSize);
    AddPicture(card, CardFace(cardSize));
    AddLabel(engine, prefix + "Title", &card, {cardSize.x / 2, kTitleTop},
             {cardSize.x - kTitleInset.x, kTitleInset.y}, std::move(title), TextStyle::DialogTitle,
             Palette::Ink);
    if (!prompt.empty())
        AddLabel(engine, prefix + "Prompt", &card, {cardSize.x / 2, kPromptTop},
                 {cardSize.x - kPromptInset.x, kPromptInset.y}, std::move(prompt), TextStyle::Prompt,
                 Palette::Muted);
    root.SetActive(false);
    return {&root, &card};
}

}  // namespace pn::ui
