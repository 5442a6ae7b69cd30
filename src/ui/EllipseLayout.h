#pragma once

#include "engine/ui/LayoutGroup.h"

namespace PuzzleLevel::Layout {

// Places the children on an ellipse around the node's pivot, evenly by angle, counter-clockwise
// from `StartAngle` (degrees from the positive x axis). The ellipse's half-axes are `width` / 2
// along x and `height` / 2 along y.
//
// Every child counts and takes its turn, hidden ones included. The running angle is reduced to
// 0 … 360 before it is turned into a point, so any start angle (negative, or above 90 with many
// children) puts each child in the direction of its angle.
class EllipseLayout : public engine::LayoutGroup {
public:
    float width = 300;
    float height = 150;
    float StartAngle = 0;

    void CalculateEllipse();

    // The point of the ellipse with half-axes b (x) and a (y) in the direction `degrees`.
    static engine::Vector2 PointAt(float a, float b, float degrees);

    void CalculateLayoutInputHorizontal() override { CalculateEllipse(); }
    void CalculateLayoutInputVertical() override { CalculateEllipse(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
};

}  // namespace PuzzleLevel::Layout
