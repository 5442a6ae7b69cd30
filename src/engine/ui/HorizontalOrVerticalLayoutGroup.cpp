/*
 * Places a group's children in one line, in two steps per axis. The calculate step on the line's
 * own axis measures the children and, if asked, resizes the group to fit. The set step then writes
 * child positions, using the measured length to work out the free space. Calculation must
 * therefore come before placement on that axis, or the alignment rests on an old length.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/Node.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Measure() {
    m_Tracker.Clear();
    const auto children = rectChildren();
    float length = _vertical ? padding.top + padding.bottom : padding.left + padding.right;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect r = children[i]->rect();
        length += _vertical ? r.height : r.width;
        // Gaps fall between children only: three of 50 with spacing 10 and padding 5 + 5 give 10 +
        // 150 + 20 = 180. A group without children measures just its padding.
        if (i > 0) length += spacing;
    }
    _contentLength = length;
    if (fitContent) {
        RectTransform& own = Transform();
        own.SetSizeWithCurrentAnchors(_vertical ? 1 : 0, length);
    }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    if (!_vertical) Measure();
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
    if (_vertical) Measure();
}

void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { Place(0); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { Place(1); }

void HorizontalOrVerticalLayoutGroup::Place(int axis) {
    const Rect area = Transform().rect();
    const auto children = rectChildren();
    const int column = static_cast<int>(childAlignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(childAlignment) / 3;     // 0 top, 1 middle, 2 bottom
    const bool alongLine = (axis == 1) == _vertical;
    float cursor = 0;
    if (alongLine) {
        const float inner = axis == 0 ? area.width - padding.left - padding.right : area.height - padding.top - padding.bottom;
        const float used = _contentLength - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
        // Padding is left out of both terms. Width 300, padding 10 + 10 and content length 220
        // give 280 - 200 = 80, so a centred line starts 40 in. A line longer than the room gives
        // negative slack, and centring lets it overhang both ends equally.
        const float slack = inner - used;
        const int place = axis == 0 ? column : row;  // a column is walked from the top
        cursor = place == 0 ? 0 : place == 1 ? slack / 2 : slack;
    }
    float offset = cursor;
    for (RectTransform* child : children) {
        const Rect r = child->rect();
        const float size = axis == 0 ? r.width : r.height;
        child->anchorMin = child->anchorMax = Vector2{0, 0};
        // With the pivot in the middle, the anchored position is the child's centre, the value
        // computed below.
        child->pivot = Vector2{0.5f, 0.5f};
        m_Tracker.Add(this, *child,
                      DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Anchors |
                          DrivenTransformProperties::Pivot);
        float centre;
        if (alongLine) {
            if (axis == 0) {
                centre = padding.left + offset + size / 2;
            } else {
                // Here y grows upward while a column runs downward, so offsets are subtracted from
                // the top: height 200, top padding 10 and a first child of 40 give 170.
                centre = area.height - padding.top - offset - size / 2;
            }
            offset += size + spacing;
        } else {
            const float lo = axis == 0 ? padding.left : padding.bottom;
            const float inner = axis == 0 ? area.width - padding.left - padding.right : area.height - padding.top - padding.bottom;
            // Rows count from the top but y from the bottom, so the row is flipped: top (0)
            // becomes 2, the far end.
            const int place = axis == 0 ? column : 2 - row;
            centre = lo + (place == 0 ? size / 2 : place == 1 ? inner / 2 : inner - size / 2);
        }
        // Anchored at the lower-left corner of the group's rectangle.
        if (axis == 0) child->anchoredPosition.x = centre;
        else child->anchoredPosition.y = centre;
    }
}

}  // namespace engine
