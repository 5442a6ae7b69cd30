/*
 * Converts the node's children into flat points by dropping their z.
 */
#include "puzzle/HintPoints.h"

#include "core/ConfigDebug.h"
#include "engine/Node.h"

std::vector<engine::Vector2> HintPoints::ListPoints() const {
    std::vector<engine::Vector2> points;
    points.reserve(GetNode().ChildCount());
    for (const auto& child : GetNode().Children()) {
        const engine::Vector3 world = child->Transform().position();
        points.push_back({world.x, world.y});
    }
    return points;
}

// ListPoints does not check the active state, so hiding the node does not stop it.
void HintPoints::Start() { GetNode().SetActive(ConfigDebug::IsShowHintPointLine); }
