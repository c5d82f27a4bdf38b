// Text layout within the label's rectangle.
#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

#include "platform/engine/GameObject.h"

namespace pn {

void Text::DrawShape(Renderer& renderer, Vec2 offset, Color c) {
    if (text.empty() || fontSize <= 0) return;
    std::vector<std::string_view> lines;
    std::string_view rest = text;
    while (true) {
        const size_t nl = rest.find('\n');
        lines.push_back(rest.substr(0, nl));
        // Text that ends in '\n' gets an empty last line, which still takes its height: "a\nb\n"
        // makes three lines.
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    TextFace style{fontSize, bold, lineSpacing};
    std::vector<float> widths;
    float widest = 0, lineHeight = 0;
    for (std::string_view line : lines) {
        const Vec2 size = renderer.MeasureText(line, style);
        widths.push_back(size.x);
        widest = std::max(widest, size.x);
        lineHeight = std::max(lineHeight, size.y);
    }
    if (lineHeight <= 0) return;
    const RectTransform& t = GetTransform();
    const Rect r = t.LocalRect();
    const float step = lineHeight * lineSpacing;
    // Spacing falls between lines and not after the last: three lines of height 50 at spacing 1.2
    // give 2 * 60 + 50 = 170.
    float blockHeight = step * static_cast<float>(lines.size() - 1) + lineHeight;
    float scale = 1;
    if (shrinkToFit && widest > 0 && r.width > 0 && r.height > 0)
        scale = std::min({1.0f, r.width / widest, r.height / blockHeight});
    // Widths, step and line height were measured at full size, so each is multiplied by the scale
    // below to match the smaller font.
    style.fontSize *= scale;
    blockHeight *= scale;

    // Relies on TextAnchor listing three columns per row: LowerCenter is 7, so column 7 % 3 = 1
    // and row 7 / 3 = 2.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    float top = r.y + r.height;
    if (row == 1) top = r.y + (r.height + blockHeight) / 2;
    if (row == 2) top = r.y + blockHeight;
    Affine2 m = Affine2::Translate(offset) * t.LocalToWorld();
    for (size_t i = 0; i < lines.size(); ++i) {
        const float w = widths[i] * scale;
        float x = r.x;
        if (column == 1) x = r.x + (r.width - w) / 2;
        if (column == 2) x = r.x + r.width - w;
        // Local y grows upwards, so later lines subtract more; y is the lower edge of line i.
        const float y = top - step * scale * static_cast<float>(i) - lineHeight * scale;
        renderer.DrawTextLine(lines[i], style, m, {x, y}, c);
    }
}

}  // namespace pn
