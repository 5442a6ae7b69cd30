/*
 * Computes each child's place from its index and the child count, recalculating when enabled and
 * on each layout input pass.
 */
#include "ui/RectangleLayout.h"

#include <algorithm>

#include "engine/Node.h"
#include "ui/LayoutChild.h"

namespace PuzzleLevel::Layout {

void RectangleLayout::OnEnable() {
    engine::LayoutGroup::OnEnable();
    Calculate();
}

engine::Vector2 RectangleLayout::PositionOf(int i, int n) const {
    const int pointsY = std::max(numberPointsY, 2);
    const int s = pointsY - 2;
    const float hStep = pointsY != 2 ? height / static_cast<float>(pointsY - 1) : height;
    // The inner points of both vertical sides are taken off and the rest split between bottom and
    // top: 8 children with 3 vertical points give s = 1 and c = 3. At 300 × 300, child 3 sits at
    // (150, 0) and child 7 at (-150, 0).
    const int c = std::max((n - 2 * s) / 2, 0);
    const float wStep = c > 1 ? width / static_cast<float>(c - 1) : width;
    const bool centred = c == 1;
    const float halfW = width / 2;
    const float halfH = height / 2;
    if (i < c) return {centred ? 0.0f : -halfW + wStep * static_cast<float>(i), -halfH};
    if (i < c + s) return {halfW, hStep * static_cast<float>(i - c + 1) - halfH};
    if (i < 2 * c + s) return {centred ? 0.0f : halfW - wStep * static_cast<float>(i - c - s), halfH};
    return {-halfW, halfH - hStep * static_cast<float>(i - 2 * c - s + 1)};
}

void RectangleLayout::Calculate() {
    // Drops the previous records before the children are tracked afresh.
    m_Tracker.Clear();
    const engine::Node& node = GetNode();
    const int n = static_cast<int>(node.ChildCount());
    for (int i = 0; i < n; ++i) {
        PlaceChild(m_Tracker, *this, node.Child(static_cast<std::size_t>(i))->Transform(), PositionOf(i, n));
    }
}

}  // namespace PuzzleLevel::Layout
