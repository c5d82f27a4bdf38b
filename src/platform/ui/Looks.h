// The named looks of the game's screens: the text styles and the colours every screen
// shares, so a label says what it is (a title, a button's label) instead of carrying a
// size, a weight and a hex colour by position.
#pragma once

#include "platform/render/Color.h"

namespace pn {

// A text style: the size in canvas units per em and the weight.
struct TextStyle {
    float size = 48;
    bool bold = false;

    // The loading screen's game title.
    static const TextStyle Logo;
    // A big number the player is given (the offline reward).
    static const TextStyle Amount;
    // A panel's announcement ("New pen!").
    static const TextStyle Headline;
    // The level label and the stage list's title.
    static const TextStyle Banner;
    // A full panel's title (settings, My Pens).
    static const TextStyle PanelTitle;
    // The label of a screen's main button (Next, Buy).
    static const TextStyle MainButton;
    // A dialog's title and its main button's label.
    static const TextStyle DialogTitle;
    // A card's title (a day in the stage list, a price).
    static const TextStyle CardTitle;
    // The coin reward shown on the Next button.
    static const TextStyle Reward;
    // A counter, a row's caption, a secondary button's label.
    static const TextStyle Label;
    // The caption under a stage's picture.
    static const TextStyle StageCaption;
    // A switch's state ("ON").
    static const TextStyle Switch;
    // A dialog's prompt and its quiet button.
    static const TextStyle Prompt;
    // Short text that stands out at body size: a note under a list, a small button's label.
    static const TextStyle Emphasis;
    // A count or a note in small bold type.
    static const TextStyle Note;
    // The loading screen's lines.
    static const TextStyle Body;
    static const TextStyle Small;
};

inline constexpr TextStyle TextStyle::Logo{132, true};
inline constexpr TextStyle TextStyle::Amount{110, true};
inline constexpr TextStyle TextStyle::Headline{96, true};
inline constexpr TextStyle TextStyle::Banner{84, true};
inline constexpr TextStyle TextStyle::PanelTitle{80, true};
inline constexpr TextStyle TextStyle::MainButton{76, true};
inline constexpr TextStyle TextStyle::DialogTitle{68, true};
inline constexpr TextStyle TextStyle::CardTitle{64, true};
inline constexpr TextStyle TextStyle::Reward{66, true};
inline constexpr TextStyle TextStyle::Label{60, true};
inline constexpr TextStyle TextStyle::StageCaption{58, true};
inline constexpr TextStyle TextStyle::Switch{52, true};
inline constexpr TextStyle TextStyle::Prompt{44, false};
inline constexpr TextStyle TextStyle::Emphasis{44, true};
inline constexpr TextStyle TextStyle::Note{40, true};
inline constexpr TextStyle TextStyle::Body{44, false};
inline constexpr TextStyle TextStyle::Small{38, false};

// The colours the screens share.
namespace Palette {
// Titles, counters and captions.
inline constexpr Color Ink = Color::FromHex(0x4E3D58FF);
// Labels on coloured buttons.
inline constexpr Color OnButton = Color::White();
// Prompts and quiet buttons on a card.
inline constexpr Color Muted = Color::FromHex(0x7A6A85FF);
// Lines that step back further (the loading screen's notes).
inline constexpr Color Faint = Color::FromHex(0x8A7890FF);
// A pen's name.
inline constexpr Color Pen = Color::FromHex(0x8E6CC9FF);
// Diamonds given (the offline reward's amount).
inline constexpr Color Diamond = Color::FromHex(0x1E6FA8FF);
// Coins won (the Next button's reward).
inline constexpr Color Gold = Color::FromHex(0xFFE27AFF);
// The paper of a screen that covers the stage (the stage list).
inline constexpr Color Paper = Color::FromHex(0xF6F0E8FF);
// The dim laid over the screen under a dialog.
inline constexpr Color Dim = Color::FromHex(0x2A203380);
// The deeper dim under a full panel that celebrates (a won pen).
inline constexpr Color PanelDim{0.16f, 0.11f, 0.22f, 0.6f};
}  // namespace Palette

}  // namespace pn
