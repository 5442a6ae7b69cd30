#include "ui/EllipseLayout.h"

#include <cmath>

#include "engine/Node.h"
#include "ui/LayoutChild.h"

namespace PuzzleLevel::Layout {

namespace {

// Worked in double: in float, 90 degrees rounds to just past a quarter turn, where the tangent
// flips sign and a child meant for the top would land at the bottom.
constexpr double DEGREES_TO_RADIANS = 0.017453292;

}  // namespace

void EllipseLayout::OnEnable() {
    engine::LayoutGroup::OnEnable();
    CalculateEllipse();
}

engine::Vector2 EllipseLayout::PointAt(float a, float b, float degrees) {
    double theta = std::fmod(static_cast<double>(degrees), 360.0);
    if (theta < 0) theta += 360.0;
    const double t = std::tan(theta * DEGREES_TO_RADIANS);
    const double d = std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b * t * t);
    const auto x = static_cast<float>(a * b / d);
    const auto y = static_cast<float>(a * b * t / d);
    if (theta <= 90 || theta > 270) return {x, y};
    return {-x, -y};
}

void EllipseLayout::CalculateEllipse() {
    m_Tracker.Clear();
    const engine::Node& node = GetNode();
    const std::size_t n = node.ChildCount();
    if (n == 0) return;
    const float count = static_cast<float>(n);
    const float step = n > 1 ? (360.0f - 360.0f / count) / (count - 1) : 0.0f;
    const float a = height / 2;
    const float b = width / 2;
    float theta = StartAngle;
    for (std::size_t i = 0; i < n; ++i) {
        PlaceChild(m_Tracker, *this, node.Child(i)->Transform(), PointAt(a, b, theta));
        theta += step;
    }
}

}  // namespace PuzzleLevel::Layout
