// Grid placement of children.
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace pn {
namespace {

// Counting and placing both filter children through this test, so the height asked for matches the
// cells laid out. ApplyLayout takes the column count from the width and gives each child its cell
// by a running index. ContentSizeFitter changes only the height, which the column count does not
// depend on.
bool TakesPart(const GameObject* child) {
    return child->ActiveSelf() && !child->IsDestroyRequested();
}

}  // namespace

int GridLayoutGroup::ColumnCount() const {
    const float width = GetTransform().Size().x - padding.left - padding.right;
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // The last column has no gap after it, so one spacing is added first: width 320, cells 100,
    // spacing 10 give 330 / 110 = 3. The small addition keeps rounding from losing a column.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)));
}

int GridLayoutGroup::CellCount() const {
    const auto& children = GetGameObject().Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), TakesPart));
}

float GridLayoutGroup::PreferredHeight() const {
    const int cells = CellCount();
    const int columns = ColumnCount();
    // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows, and no cells give 0.
    const int rows = (cells + columns - 1) / columns;
    const float rowsHeight = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0;
    return padding.top + rowsHeight + padding.bottom;
}

void GridLayoutGroup::ApplyLayout() {
    const int columns = ColumnCount();
    int index = 0;
    for (GameObject* child : GetGameObject().Children()) {
        if (!TakesPart(child)) continue;
        const int column = index % columns;
        const int row = index / columns;
        ++index;
        RectTransform& t = child->Transform();
        t.anchorMin = t.anchorMax = {0, 1};
        t.sizeDelta = cellSize;
        // With 3 columns, the sizes above, no padding and a centred pivot, index 4 lands at (160,
        // -160).
        t.anchoredPosition = {padding.left + column * (cellSize.x + spacing.x) + cellSize.x * t.pivot.x,
                              -(padding.top + row * (cellSize.y + spacing.y) + cellSize.y * (1 - t.pivot.y))};
    }
}

void ContentSizeFitter::Fit() {
    const GridLayoutGroup* grid = GetComponent<GridLayoutGroup>();
    if (!grid || !fitHeight) return;
    RectTransform& t = GetTransform();
    const Vec2 size = t.Size();
    t.SetSize({size.x, grid->PreferredHeight()});
}

}  // namespace pn
