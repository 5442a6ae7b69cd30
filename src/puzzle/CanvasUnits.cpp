/*
 * Builds a mapping from world points to reference units out of the canvas's world corners, then
 * applies it to points, node corners and bounding boxes. The mapping is taken once, in the
 * constructor, so a later resize or move of the canvas needs a new object.
 */
#include "puzzle/CanvasUnits.h"

#include "engine/Node.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"

CanvasUnits::CanvasUnits(const engine::Node& inside) {
    const auto* canvas = inside.GetComponentInParent<engine::Canvas>();
    const engine::Node& frameNode = canvas != nullptr ? canvas->GetNode() : inside;
    engine::Vector3 frame[4];
    frameNode.Transform().GetWorldCorners(frame);
    // Corners 0 and 2 are the lower-left and upper-right ones, so their difference is the size of
    // an upright canvas.
    const float width = frame[2].x - frame[0].x, height = frame[2].y - frame[0].y;
    _valid = width > 0 && height > 0;
    _origin = {frame[0].x, frame[0].y};
    // A canvas 540 wide gives a scale of 2, so a point 100 right of its left edge lands at 200.
    // Without area the scale stays 1, which avoids a division by zero.
    if (_valid) _scale = {WIDTH / width, HEIGHT / height};
}

engine::Vector2 CanvasUnits::Of(engine::Vector2 world) const {
    return {(world.x - _origin.x) * _scale.x, (world.y - _origin.y) * _scale.y};
}

std::array<engine::Vector2, 4> CanvasUnits::CornersOf(const engine::Node& node) const {
    engine::Vector3 world[4];
    node.Transform().GetWorldCorners(world);
    return {Of({world[0].x, world[0].y}), Of({world[1].x, world[1].y}), Of({world[2].x, world[2].y}), Of({world[3].x, world[3].y})};
}

std::optional<engine::Rect> CanvasUnits::BoxOf(const std::vector<engine::Vector2>& world) const {
    if (world.empty() || !_valid) return std::nullopt;
    std::vector<engine::Vector2> onCanvas;
    onCanvas.reserve(world.size());
    for (const auto& p : world) onCanvas.push_back(Of(p));
    return engine::Rect::Around(onCanvas);
}
