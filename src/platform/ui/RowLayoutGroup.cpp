// Row placement of children.
#include "platform/ui/RowLayoutGroup.h"

#include <vector>

#include "platform/engine/GameObject.h"

namespace pn {

// Lays out the row in two passes. The first collects the children that count and sums their widths
// and gaps; the second walks them left to right and sets each centre.
void RowLayoutGroup::ApplyLayout() {
    std::vector<GameObject*> row;
    float total = 0;
    for (GameObject* child : GetGameObject().Children()) {
        if (!child->ActiveSelf() || child->IsDestroyRequested()) continue;
        if (!row.empty()) total += spacing;
        total += child->Transform().Size().x;
        row.push_back(child);
    }
    if (row.empty()) return;
    const Rect rect = GetTransform().LocalRect();
    const float available = rect.width;
    // Widths and gaps shrink alike: three 100-wide children without spacing in a width of 150 give
    // 0.5, so their centres stand 50 apart.
    const float squeeze = total > available && total > 0 ? available / total : 1.0f;
    const float centreY = rect.y + rect.height / 2;
    float x = rect.x + rect.width / 2 - total * squeeze / 2;
    for (GameObject* child : row) {
        const float width = child->Transform().Size().x;
        child->Transform().SetLocalPosition({x + width * squeeze / 2, centreY});
        x += (width + spacing) * squeeze;
    }
}

}  // namespace pn
