#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

// World points (screen pixels) in the units of the 1080 × 1920 reference canvas a node lies on,
// whatever the screen's size: level art, targets and HUD places are all composed in those.
class CanvasUnits {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float HEIGHT = 1920;

    // For the canvas that `inside` lies on (the node itself when none is above it).
    explicit CanvasUnits(const engine::Node& inside);
    engine::Vector2 Of(engine::Vector2 world) const;
    // A node's rectangle on the canvas: lower-left, upper-left, upper-right, lower-right.
    std::array<engine::Vector2, 4> CornersOf(const engine::Node& node) const;
    // The bounding box of world points on the canvas; none for no points or a canvas without area.
    std::optional<engine::Rect> BoxOf(const std::vector<engine::Vector2>& world) const;

private:
    engine::Vector2 _origin;
    engine::Vector2 _scale{1, 1};
    bool _valid = false;
};
