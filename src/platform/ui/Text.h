// A text label: UTF-8 text in the rectangle, one line per '\n', aligned horizontally and
// vertically, optionally shrunk to fit. Latin and Japanese both render. Labels are not
// raycast targets unless asked, so a caption never takes a stroke from what lies beneath.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace pn {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Copyable<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;  // canvas units per em
    bool bold = false;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // Scales the text down (never up) so the widest line and all lines fit the rectangle.
    bool shrinkToFit = true;

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

protected:
    void DrawShape(Renderer& renderer, Vec2 offset, Color color) override;
};

}  // namespace pn
