/*
 * Rebuilds the hint as copies of the dot template, one per point, under its own node.
 */
#include "puzzle/HintObject.h"

#include "engine/Node.h"

void HintObject::ShowHint(const std::vector<engine::Vector2>& points) {
    if (points.empty()) return;
    GetNode().SetActive(true);
    // Must come before the loop, because Clear destroys every child it finds.
    Clear();
    if (!_pointObj) return;
    for (const engine::Vector2& point : points) {
        engine::Node& dot = engine::Instantiate(_pointObj, GetNode());
        dot.Transform().SetPosition({point.x, point.y, 0});
    }
}

void HintObject::Clear() {
    for (const auto& child : GetNode().Children()) engine::Destroy(child.get());
}

void HintObject::Hide() { GetNode().SetActive(false); }
