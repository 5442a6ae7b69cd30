#pragma once

#include "engine/ui/LayoutGroup.h"

namespace PuzzleLevel::Layout {

// Places the children around a `width` × `height` rectangle centred on the node's pivot,
// counter-clockwise from the bottom-left corner: the bottom side left to right, the right side
// upwards, the top side right to left, the left side downwards. `numberPointsY` counts the
// points of each vertical side, corners included.
//
// Every child counts and takes its turn, hidden ones included. Two cases the plain arithmetic
// leaves without an answer are settled so:
//   - a horizontal side with a single point puts it in the middle of that side;
//   - `numberPointsY` below 2 counts as 2 (the corners only).
class RectangleLayout : public engine::LayoutGroup {
public:
    float width = 300;
    float height = 300;
    int numberPointsY = 2;

    void Calculate();

    // The position of child `i` of `n`.
    engine::Vector2 PositionOf(int i, int n) const;

    void CalculateLayoutInputHorizontal() override { Calculate(); }
    void CalculateLayoutInputVertical() override { Calculate(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
};

}  // namespace PuzzleLevel::Layout
